#pragma once
// Frames of group boxes without the image reader. The Fusion style draws a group box's frame
// from an image file in the toolkit's resources, and reading it with the format guessed from
// the file name makes the image reader load every image-format plug-in (SVG, GIF, ICO, JPEG)
// first, to ask each whether it reads the file: several milliseconds at start-up for four
// frames. The boxes given here draw the same frame from the same image, read once by the
// built-in PNG reader alone.
class QWidget;

namespace rt {

// Applies to every group box inside root (root included). Under any other style than Fusion,
// or when its frame image is missing, the boxes keep the style's own frames.
void DrawGroupFramesWithoutPlugins(QWidget& root);

} // namespace rt
