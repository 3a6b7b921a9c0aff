// SPDX-License-Identifier: GPL-3.0-or-later
// Paints one line, then marks the frame that shows it.
const context = document.getElementById("c").getContext("2d");
context.fillStyle = "#fff";
context.fillRect(0, 0, 323, 299);
context.strokeStyle = "#000";
context.beginPath();
context.moveTo(0, 160.5);
context.lineTo(320, 160.5);
context.stroke();
requestAnimationFrame(() => performance.mark("figuran-first-figure"));
