// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames of group boxes without reading an image file. The Fusion style draws a group box's
// frame from an image in the toolkit's resources, and reading it with the format guessed from
// the file name makes the image reader load every image-format plug-in first (SVG, GIF, ICO,
// JPEG and the JPEG library) to ask each whether it reads the file: milliseconds and a
// megabyte at start-up for four frames. The boxes given here draw the same frame from the same
// image, copied into the program when it is built.
class QStyle;
class QWidget;

namespace rt {

// Applies to every group box inside root (root included). Under any other style than Fusion,
// or when the toolkit the program was built with had no such image, the boxes keep the style's
// own frames.
void DrawGroupFramesWithoutImageFiles(QWidget& root);
// A new instance of the application's style that draws the frames so, for a proxy style to
// build on (the caller owns it); a plain new instance where the frames keep the style's own.
QStyle* NewApplicationStyle();

} // namespace rt
