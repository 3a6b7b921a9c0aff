// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/MainWindowRuns.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/FileRuns.h"
#include "core/actions/Session.h"
#include "core/display/ReportPanel.h"
#include "core/model/Messages.h"

namespace {

// The name of a file without its folder.
std::u16string FileNameOf(const std::u16string& path)
{
    // Only a forward slash counts as a separator: "a/b.usd" gives "b.usd", a bare name comes back
    // whole, and a path ending in a slash gives an empty name.
    const size_t slash = path.find_last_of(u'/');
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// Loads with load, and when it read: a clear, the figure, and the name shown (named).
std::unique_ptr<Run> LoadAndShow(Session& session, std::function<std::unique_ptr<Run>(int16_t&)> load, Part named)
{
    // Shared by both steps through the lambdas' copies, because they run after this function has
    // returned and a plain local would be gone. It starts as kFalse, so a load that never sets it
    // counts as failed.
    auto loaded = std::make_shared<int16_t>(kFalse);
    return AsAction(session, Sequence({
        [load, loaded] { return load(*loaded); },
        [&session, loaded, named]() -> std::unique_ptr<Run> {
            // A failed load ends here, before the clear, so the old drawing is not wiped.
            if (*loaded == kFalse)
                return nullptr;
            // named comes last, so whatever it asks for is read after the drawing has finished
            // yielding.
            return Sequence({
                [&session] { return ClearDrawingArea(session); },
                [&session] { return DrawFigure(session, PositionKind::Load); },
                named,
            });
        },
    }));
}

} // namespace

void StartSession(Session& session)
{
    InitialiseState(session.program().state);
}

void ShowStartPrompt(Session& session)
{
    ShowPrompt(session.reportPanel(), session.program().state, msg::kPromptWaypoint);
}

std::unique_ptr<Run> ShowFigure(Session& session)
{
    return AsAction(session, Sequence({
        [&session] { return ClearDrawingArea(session); },
        [&session] { return DrawFigure(session, PositionKind::Display); },
    }));
}

std::unique_ptr<Run> Clear(Session& session)
{
    return ClearDrawingArea(session);
}

std::unique_ptr<Run> Reset(Session& session)
{
    return AsAction(session, Sequence({
        [&session] {
            // Done as a step of the run, not when the run is built, so the coordinates change only
            // once it executes, and before the figure is drawn.
            session.program().figure.ResetCoordinates();
            return ClearDrawingArea(session);
        },
        [&session] { return DrawFigure(session, PositionKind::Reset); },
    }));
}

namespace {

// A display option: the switch set, the drawing shown in the new look as the lesson's setting
// says, and the note on the report panel of which drawing that was.
std::unique_ptr<Run> SwitchLook(Session& session, std::function<void(ProgramState&)> set)
{
    return AsAction(session, Sequence({
        [&session, set]() -> std::unique_ptr<Run> {
            set(session.program().state);
            // set has already been applied, so both ways of redrawing see the new switch: the
            // whole trace from the record, or the classic redisplay of the current figure.
            if (session.lesson().switchesRedrawTrace())
                return ShowTraceInNewLook(session);
            return Redisplay(session);
        },
        [&session]() -> std::unique_ptr<Run> {
            // A step of its own so that the note follows the drawing, which may yield before it is
            // complete.
            NoteSwitchDrawing(session);
            return nullptr;
        },
    }));
}

} // namespace

std::unique_ptr<Run> ChooseNames(Session& session, bool shown)
{
    return SwitchLook(session, [shown](ProgramState& state) { state.showNames = shown ? kTrue : kFalse; });
}

std::unique_ptr<Run> ChooseCircles(Session& session, bool shown)
{
    return SwitchLook(session, [shown](ProgramState& state) { state.showCircles = shown ? kTrue : kFalse; });
}

std::unique_ptr<Run> ChooseDisplayMode(Session& session, int displayMode)
{
    return SwitchLook(session, [displayMode](ProgramState& state) { state.displayMode = static_cast<int16_t>(displayMode); });
}

void ChooseClearPrevious(Session& session, bool clear)
{
    session.program().state.clearPrevious = clear ? kTrue : kFalse;
}

std::unique_ptr<Run> ChooseDisplayModeOfFigure(Session& session, bool threeD)
{
    const int mode = threeD ? 3 : 2;
    if (session.program().state.displayMode == mode)
        return nullptr;
    // The observer hears of the mode at once, while the state takes it only when the returned run
    // executes; the caller must therefore run it.
    session.observer().DisplayModeChosen(mode);
    // The load clears and draws its figure itself right after: the classic redisplay, no note.
    return AsAction(session, Sequence({[&session, mode] {
        session.program().state.displayMode = static_cast<int16_t>(mode);
        return Redisplay(session);
    }}));
}

std::unique_ptr<Run> ChooseCatalogueEntry(Session& session, int position, std::function<std::u16string()> selectedTitle)
{
    return LoadAndShow(
        session, [&session, position](int16_t& loaded) { return LoadCatalogueFigure(session, position, loaded); },
        [&session, selectedTitle] {
            // Asked here rather than on entry, so the title matches the selection after the
            // drawing. An empty selectedTitle yields an empty name, since calling an empty
            // std::function would throw.
            session.SetFigureName(selectedTitle ? selectedTitle() : std::u16string());
            return ShowLoadedName(session, session.figureName());
        });
}

std::unique_ptr<Run> LoadFigureFile(Session& session, std::u16string path)
{
    return LoadAndShow(
        session, [&session, path](int16_t& loaded) { return LoadFigure(session, path, loaded); },
        [&session, path] {
            // The session keeps the bare file name, while the panel shows the path as it was
            // given.
            session.SetFigureName(FileNameOf(path));
            return ShowLoadedName(session, path);
        });
}

std::unique_ptr<Run> ShowLoadedName(Session& session, std::u16string text)
{
    return AsAction(session, Sequence({[&session, text]() -> std::unique_ptr<Run> {
        ClearPanel(session.reportPanel());
        PrintOnPanel(session.reportPanel(), 0, 1, text);
        // The panel was written directly, so the recorder must be told; otherwise an action
        // changing nothing but the panel would leave no undo entry.
        session.lesson().PanelChanged();
        return nullptr;
    }}));
}
