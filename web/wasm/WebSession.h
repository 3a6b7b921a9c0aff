// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as the page holds it: one core session, its two canvases as RGBA pictures, the
// runs of the windows' buttons by name, and the lesson record's texts for the record window.
#include "WebRun.h"

#include "core/actions/Session.h"
#include "core/actions/VertexEditor.h"

#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HeldAction;
class ViewGesture;

class WebSession : public SessionObserver {
public:
    // page: the text services (see WebTextServices) and what it hears of (pointer(busy),
    // figureDrawn(), displayModeChosen(mode), switchesPutBack(switches), recordChanged(what),
    // historyChanged()); programFolder: where the catalogue and help texts are found.
    WebSession(emscripten::val page, std::u16string programFolder);
    ~WebSession() override;

    // The canvases at ratio device pixels per logical pixel.
    void setRatio(double ratio);
    // The picture of canvas 0 (drawing area) or 1 (report panel): {width, height, pixels}
    // with pixels a view of RGBA bytes (valid until the next call into the core).
    emscripten::val picture(int canvas);
    // The drawing area at one device pixel per logical pixel without its texts, as RGBA: the
    // pixels that are the same in every front end (the tests compare them with the desktop's).
    emscripten::val pixelsWithoutTexts();
    // How many times canvas has changed: a page repaints when the number moves.
    int changes(int canvas) const;

    // A run of a window's control by name, with its arguments (see WebSession.cpp's table);
    // null when there is nothing to run.
    WebRun* run(const std::string& name, const emscripten::val& args);
    // What takes no run: start-up, the start prompt, 前の図形.
    void startSession();
    void showStartPrompt();
    void chooseClearPrevious(bool clear);

    // The state the windows show.
    emscripten::val switches() const;         // {displayMode, showNames, clearPrevious, showCircles}
    emscripten::val description() const;      // {figure, report, vertices, text}: the drawing area's text (core/actions/DrawingDescription.h)
    emscripten::val continuousFields();       // the continuous dialog's opening (sets the commands)
    std::u16string rotationAngleText() const;
    emscripten::val rotationAxisTexts(int axis) const;
    std::u16string withCommandLetter(const std::u16string& commands, int letter) const;

    // The vertex editor: opened with its controls (an object with the methods of EditorControls,
    // lowerCamelCase), then its buttons by name ("assign", "append", "insert", "delete", "clear",
    // "accept", "enterX/Y/Z") as runs, "select" and "cancel" at once; closed by endEditor().
    void openEditor(emscripten::val controls);
    WebRun* editor(const std::string& button);
    void editorSelect();
    void editorCancel();
    void closeEditor();
    // The whole editor session as one action: begun before 編集's first run, ended after OK's.
    void beginHeldAction();
    WebRun* endHeldAction();

    // The lesson record and the history.
    int recordSize() const;
    emscripten::val recordHeader() const;
    emscripten::val recordRow(int index) const;
    std::u16string recordToolTip(int index) const;
    // The selected positions' rows (indices; none: every position) under the CSV's header, and
    // the CSV: in the table's decimals, or with every digit when exact (the 記録 window's
    // 正確な値でコピー・保存).
    std::u16string recordClipboardText(const emscripten::val& positions, bool exact) const;
    // The controls' accessible names and descriptions, [{form, control, name, description}],
    // and the main window's mnemonics, [{control, letter}] (core/model/ControlTexts.h).
    emscripten::val controlTexts() const;
    emscripten::val mnemonics() const;
    bool switchesRedrawTrace() const;
    void setSwitchesRedrawTrace(bool trace);
    emscripten::val recordCsvBytes(bool exact);
    int decimals() const;
    void setDecimals(int decimals);
    bool coloured() const;
    // True when the trace must be drawn anew now (run "redrawTrace").
    bool setColoured(bool coloured);
    void highlight(int index);
    void endHighlight();
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    bool acting() const;
    void forgetHistory();
    std::u16string figureName() const;
    // The figure's wire, for the editor's box.
    std::u16string wire() const;

    // The 見え方 panel (core/actions/ViewCommands.h): "oblique", "front", "top", "side",
    // "wholeAxes", "grid", "hiddenEdges" (with on), "fit", "classicScale"; true when the view
    // changed. view() is what the panel shows: {direction, scale, wholeAxes, grid, hiddenEdges,
    // follows (the drawing area's drags act on the view by themselves)}.
    bool chooseView(const std::string& name, bool on);
    emscripten::val view() const;
    // The drawing area's gestures on the view, in logical pixels: begun (false when another
    // action runs), dragged (turns the 3D view, moves the flat one), moved, pinched, ended (a run
    // to take, or null); the wheel scales as one action of its own.
    bool gestureBegin();
    void gestureDrag(float dx, float dy);
    void gestureMove(float dx, float dy);
    void gesturePinch(double factor, float x, float y);
    WebRun* gestureEnd();
    bool scaleViewAbout(double factor, float x, float y);

    // The picture the pupil sees (the report panel above the drawing area) as SVG bytes.
    emscripten::val svgPicture();
    // The worksheet of the figure as it stands, one A4 page, as SVG bytes in millimetres;
    // options: {title, landscape, grid, panel, blankGrid}, in the record's decimals.
    emscripten::val worksheetSvg(const emscripten::val& options);
    // The figure file of the current figure, as the desktop writes it.
    emscripten::val figureFileBytes();

    // The core's session (for the dialogs of WebLessons.h).
    Session& session() { return session_; }

    // SessionObserver.
    void PointerChanged(bool busy) override;
    void FigureDrawn() override;
    void DisplayModeChosen(int mode) override;
    void SwitchesPutBack(const DisplaySwitches& switches) override;
    void PositionAdded() override;
    void LastPositionChanged() override;
    void RecordReplaced() override;
    void ActionStarting() override;
    void HistoryChanged() override;
    void DecimalsChanged(int decimals) override;

private:
    class Controls;
    WebRun* Wrap(std::unique_ptr<Run> run, std::shared_ptr<RunResults> results = nullptr);

    emscripten::val page_;
    Session session_;
    int changes_[2] = {0, 0};
    std::vector<uint8_t> rgba_;
    std::string bytes_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<VertexEditor> editor_;
    std::unique_ptr<HeldAction> held_;
    std::unique_ptr<ViewGesture> gesture_;
};
