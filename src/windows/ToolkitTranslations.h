// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's own Japanese texts, for its standard dialogs (the export dialog, the print
// dialog and the questions they ask), from the toolkit's translations folder.
class QTranslator;

// Installs them in the application; the translator, owned by the application, or nullptr when
// they are not installed on this system (the dialogs then speak English).
QTranslator* LoadToolkitTranslations();
