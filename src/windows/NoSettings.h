// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program keeps no settings between runs. The toolkit's own dialogs would (the file dialog
// writes the folders last visited and its layout into ~/.config/QtProject.conf): their settings
// are given a place that can hold no file, so that nothing is read or written.

// Once the QApplication exists, before the first dialog.
void KeepNoSettings();
