// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the page sees it: the session and its runs, nothing else.
#include "WebRun.h"
#include "WebSession.h"

#include <emscripten/bind.h>

// Registers two C++ classes with embind, which makes them callable from JavaScript once the module
// has started up. The page can construct a Session itself, while a Run has no constructor here and
// has to come from C++. With a Run in hand the page calls next(), looks at the kind of step it
// got, gives the answer that fits it, and goes round again until the step is "finished"; results()
// is read after that. The quoted strings are the names JavaScript uses, so changing one breaks the
// page's calls even though the C++ still compiles.
EMSCRIPTEN_BINDINGS(figuran)
{
    using namespace emscripten;
    // Embind objects are not freed by JavaScript's garbage collector: a handle that owns its C++
    // object has to be released with delete().
    class_<WebRun>("Run")
        .function("next", &WebRun::next)
        .function("answerButton", &WebRun::answerButton)
        .function("answerOpened", &WebRun::answerOpened)
        .function("answerError", &WebRun::answerError)
        .function("cancel", &WebRun::cancel)
        .function("results", &WebRun::results);
    // The constructor takes a JavaScript value and a text, in that order. Embind refuses raw
    // pointers in a signature at compile time unless the binding allows them, which is why run,
    // editor and endHeldAction carry allow_raw_pointers(); a new method that takes or returns a
    // pointer needs the same.
    class_<WebSession>("Session")
        .constructor<val, std::u16string>()
        .function("setRatio", &WebSession::setRatio)
        .function("picture", &WebSession::picture)
        .function("changes", &WebSession::changes)
        .function("pixelsWithoutTexts", &WebSession::pixelsWithoutTexts)
        .function("run", &WebSession::run, allow_raw_pointers())
        .function("startSession", &WebSession::startSession)
        .function("showStartPrompt", &WebSession::showStartPrompt)
        .function("chooseClearPrevious", &WebSession::chooseClearPrevious)
        .function("switches", &WebSession::switches)
        .function("description", &WebSession::description)
        .function("continuousFields", &WebSession::continuousFields)
        .function("rotationAngleText", &WebSession::rotationAngleText)
        .function("rotationAxisTexts", &WebSession::rotationAxisTexts)
        .function("withCommandLetter", &WebSession::withCommandLetter)
        .function("openEditor", &WebSession::openEditor)
        .function("editor", &WebSession::editor, allow_raw_pointers())
        .function("editorSelect", &WebSession::editorSelect)
        .function("editorCancel", &WebSession::editorCancel)
        .function("closeEditor", &WebSession::closeEditor)
        .function("beginHeldAction", &WebSession::beginHeldAction)
        .function("endHeldAction", &WebSession::endHeldAction, allow_raw_pointers())
        .function("recordSize", &WebSession::recordSize)
        .function("recordHeader", &WebSession::recordHeader)
        .function("recordRow", &WebSession::recordRow)
        .function("recordToolTip", &WebSession::recordToolTip)
        .function("recordClipboardText", &WebSession::recordClipboardText)
        .function("recordCsvBytes", &WebSession::recordCsvBytes)
        .function("decimals", &WebSession::decimals)
        .function("setDecimals", &WebSession::setDecimals)
        .function("coloured", &WebSession::coloured)
        .function("setColoured", &WebSession::setColoured)
        .function("highlight", &WebSession::highlight)
        .function("endHighlight", &WebSession::endHighlight)
        .function("canUndo", &WebSession::canUndo)
        .function("canRedo", &WebSession::canRedo)
        .function("undo", &WebSession::undo)
        .function("redo", &WebSession::redo)
        .function("acting", &WebSession::acting)
        .function("forgetHistory", &WebSession::forgetHistory)
        .function("figureName", &WebSession::figureName)
        .function("wire", &WebSession::wire)
        .function("svgPicture", &WebSession::svgPicture)
        .function("worksheetSvg", &WebSession::worksheetSvg)
        .function("figureFileBytes", &WebSession::figureFileBytes);
}
