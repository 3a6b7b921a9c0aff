// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/VertexEditor.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "core/model/Messages.h"
#include "core/model/ReportLines.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/MessageBoxStyle.h"
#include "core/runtime/RuntimeError.h"

#include <algorithm>

namespace {

// Clear writes this to the wire box alone; Accept is what copies the box's text into figure.wire.
constexpr std::u16string_view kClearedWire = u"@";

// Asks whether to clear, and clears when the answer is はい.
class ClearRun : public Run {
public:
    // The callback is kept, not called, here: it runs once the answer is yes, so the vertex table
    // and the controls stay as they are while the question is open.
    explicit ClearRun(std::function<std::unique_ptr<Run>()> clear) : clear_(std::move(clear)) {}

protected:
    // stage_ moves on before the case runs, so each call does one step: ask, then act on the
    // answer, then finish. After a no, stage 1 starts nothing and the next call finishes.
    std::optional<Step> Advance() override
    {
        switch (stage_++) {
        case 0: return Step::Ask(Box(std::u16string(msg::kClearAsk), rt::MbYesNo | rt::MbQuestion, msg::kTitleConfirm));
        case 1:
            if (answer().number == rt::IdYes) {
                if (std::unique_ptr<Run> cleared = clear_())
                    Start(std::move(cleared));
            }
            return std::nullopt;
        default: return Step::Finished();
        }
    }

private:
    std::function<std::unique_ptr<Run>()> clear_;
    int stage_ = 0;
};

// Runs next once first is over. first may be null, since Assign returns that when nothing is
// selected, and Append must still reach its second part then.
std::unique_ptr<Run> Then(std::unique_ptr<Run> first, Part next)
{
    // The unique_ptr sits in a shared_ptr so that the lambda can be copied, which a braced list of
    // parts needs. The part moves the run out, so it can hand it over only once.
    auto held = std::make_shared<std::unique_ptr<Run>>(std::move(first));
    return Sequence({[held] { return std::move(*held); }, std::move(next)});
}

} // namespace

std::unique_ptr<Run> StartEditing(Session& session)
{
    return ChooseNames(session, true);
}

std::unique_ptr<Run> FinishEditing(Session& session)
{
    // The clear comes first, or it would wipe the figure just drawn. Both parts hold session by
    // reference, so it must outlive the run.
    return AsAction(session, Sequence({
        [&session] { return ClearDrawingArea(session); },
        [&session] { return DrawFigure(session, PositionKind::Edit); },
    }));
}

VertexEditor::VertexEditor(Session& session, EditorControls& controls) : session_(session), controls_(controls)
{
    // From here on list index i stands for table slot i. Selection, rewriting and removal all rely
    // on that, so every change to the number of vertices has to be made in both places.
    controls_.ClearEntries();
    const FigureStore& figure = session_.program().figure;
    for (int i = 0; i < figure.vertexCount; ++i)
        controls_.AddEntry(EntryText(i));
}

std::u16string VertexEditor::EntryText(int slot) const
{
    const Vertex& v = session_.program().figure.vertices[static_cast<size_t>(slot)];
    return VertexName(slot) + VectorText(v.x, v.y, v.z);
}

void VertexEditor::RefreshEntries()
{
    const int count = session_.program().figure.vertexCount;
    // Stops at the shorter of table and list, so neither is indexed past its end should their
    // lengths differ.
    for (int i = 0; i < count && i < controls_.EntryCount(); ++i)
        controls_.SetEntry(i, EntryText(i));
}

void VertexEditor::SelectEntry(int index)
{
    // The quiet selection raises no click, so Select is called by hand to fill the boxes.
    controls_.SelectEntryQuietly(index);
    Select();
}

// Overwrites whatever is typed in the boxes. The handlers that change the selection themselves
// therefore assign first, or numbers typed but not yet stored would be lost.
void VertexEditor::Select()
{
    const int k = controls_.SelectedEntry();
    if (k < 0)
        return;
    const Vertex& v = session_.program().figure.vertices[static_cast<size_t>(k)];
    controls_.SetVertexLabel(VertexName(k));
    controls_.SetCoordinateText(0, NumText(v.x));
    controls_.SetCoordinateText(1, NumText(v.y));
    controls_.SetCoordinateText(2, NumText(v.z));
    controls_.FocusCoordinate(0);
}

// The table and the list entry are changed before this returns; the returned run only redraws the
// figure or shows the message. That is why callers can read fitted straight away and copy it into
// the part that follows.
std::unique_ptr<Run> VertexEditor::Assign(bool* fitted)
{
    // Set before the selection is checked: having nothing selected counts as fitted, which lets
    // Append add the first vertex to an empty list.
    if (fitted)
        *fitted = true;
    const int k = controls_.SelectedEntry();
    if (k < 0)
        return nullptr;
    // All three are read before anything is stored: a number that does not fit a single leaves
    // the vertex as it was.
    Vertex typed;
    try {
        typed.x = rt::CSng(rt::ValTyped(controls_.CoordinateText(0)));
        typed.y = rt::CSng(rt::ValTyped(controls_.CoordinateText(1)));
        typed.z = rt::CSng(rt::ValTyped(controls_.CoordinateText(2)));
    } catch (const rt::RuntimeError& e) {
        // Only an overflow becomes a message; other runtime errors go on to the caller.
        if (e.number() != rt::ErrOverflow)
            throw;
        if (fitted)
            *fitted = false;
        return TellOutcome(Outcome::Overflow());
    }
    session_.program().figure.vertices[static_cast<size_t>(k)] = typed;
    // Follows the store, because EntryText reads the coordinates from the table.
    controls_.SetEntry(k, EntryText(k));
    return ShowFigure(session_);
}

std::unique_ptr<Run> VertexEditor::EnterInCoordinate(int axis)
{
    bool fitted = true;
    std::unique_ptr<Run> assign = Assign(&fitted);
    return Then(std::move(assign), [this, axis, fitted]() -> std::unique_ptr<Run> {
        // The focus goes round: 0 to 1, 1 to 2, and 2 back to 0.
        if (fitted)
            controls_.FocusCoordinate((axis + 1) % 3);
        else
            controls_.SelectAllOfCoordinate(axis);
        return nullptr;
    });
}

// The common part of Append and Insert. The vertex is added only when the run gets there, long
// after the caller has returned, so success is reported through a shared flag and not a return
// value.
std::unique_ptr<Run> VertexEditor::AppendAfter(std::unique_ptr<Run> assign, bool fitted, std::shared_ptr<bool> appended)
{
    return Then(std::move(assign), [this, fitted, appended]() -> std::unique_ptr<Run> {
        if (!fitted)
            return nullptr;
        // Read after the assign: its redraw lets other clicks run, and the list must stay in
        // step with the table.
        FigureStore& figure = session_.program().figure;
        // The old count is also the new slot: with 3 vertices the new one goes into slot 3 and the
        // count becomes 4.
        const int n = figure.vertexCount;
        if (n >= kMaxVertices)
            return nullptr;
        // The slot may still hold old coordinates, as Clear zeroes only slot 0 when it empties the
        // table.
        figure.vertices[static_cast<size_t>(n)] = Vertex{};
        figure.vertexCount = static_cast<int16_t>(n + 1);
        controls_.AddEntry(EntryText(n));
        controls_.SetWireText(controls_.WireText() + VertexName(n));
        // Loads the new vertex's zeros into the boxes, so the next assign writes to this vertex
        // and not with the numbers of the previous one.
        SelectEntry(n);
        controls_.FocusCoordinate(0);
        if (appended)
            *appended = true;
        return nullptr;
    });
}

std::unique_ptr<Run> VertexEditor::Append()
{
    bool fitted = true;
    std::unique_ptr<Run> assign = Assign(&fitted);
    return AppendAfter(std::move(assign), fitted, nullptr);
}

std::unique_ptr<Run> VertexEditor::Insert()
{
    // Checked before the assign, so a refused insert does not store the typed coordinates either.
    if (session_.program().figure.vertexCount > kMaxVertices - 2)
        return nullptr;
    // Taken before the append, which selects the new last entry. Without a selection the new
    // vertex goes to slot 0.
    const int k = std::max(controls_.SelectedEntry(), 0);
    bool fitted = true;
    std::unique_ptr<Run> assign = Assign(&fitted);
    auto appended = std::make_shared<bool>(false);
    return Then(AppendAfter(std::move(assign), fitted, appended), [this, k, appended]() -> std::unique_ptr<Run> {
        // Still false when a number did not fit or the table was full; moving vertices then would
        // overwrite the last one.
        if (!*appended)
            return nullptr;
        FigureStore& figure = session_.program().figure;
        // Goes from the end down so that each vertex is copied before it is overwritten. Inserting
        // at k = 1 among three: the count is now 4, slot 2 goes to 3, slot 1 to 2, and slot 1 is
        // zeroed. Names belong to slots, so the coordinates move on to the next letter.
        for (int i = figure.vertexCount - 1; i > k; --i)
            figure.vertices[static_cast<size_t>(i)] = figure.vertices[static_cast<size_t>(i - 1)];
        figure.vertices[static_cast<size_t>(k)] = Vertex{};
        RefreshEntries();
        SelectEntry(k);
        return nullptr;
    });
}

std::unique_ptr<Run> VertexEditor::Delete()
{
    bool fitted = true;
    std::unique_ptr<Run> assign = Assign(&fitted);
    return Then(std::move(assign), [this, fitted]() -> std::unique_ptr<Run> {
        if (!fitted)
            return nullptr;
        // Read only now, since a click during the assign's redraw may have changed the selection.
        const int k = controls_.SelectedEntry();
        if (controls_.EntryCount() == 0 || k < 0)
            return nullptr;
        controls_.SelectEntryQuietly(-1);
        controls_.RemoveEntry(k);
        // The selected vertex goes; the later ones move down one place.
        FigureStore& figure = session_.program().figure;
        const int n = figure.vertexCount;
        // Goes upward, the reverse of Insert. Deleting slot 1 of four: slot 2 goes to 1, slot 3 to
        // 2, slot 3 is zeroed and the count becomes 3.
        for (int i = k; i < n - 1; ++i)
            figure.vertices[static_cast<size_t>(i)] = figure.vertices[static_cast<size_t>(i + 1)];
        figure.vertices[static_cast<size_t>(n - 1)] = Vertex{};
        figure.vertexCount = static_cast<int16_t>(n - 1);
        // The entry before the deleted one is selected, or the new first when slot 0 went. An
        // emptied list keeps no selection.
        if (controls_.EntryCount() > 0)
            SelectEntry(k > 0 ? k - 1 : 0);
        RefreshEntries();
        controls_.FocusCoordinate(0);
        return nullptr;
    });
}

std::unique_ptr<Run> VertexEditor::Clear()
{
    return std::make_unique<ClearRun>([this] {
        FigureStore& figure = session_.program().figure;
        controls_.ClearEntries();
        figure.vertexCount = 0;
        controls_.SetWireText(std::u16string(kClearedWire));
        // The other slots keep their old values beyond the count; AppendAfter zeroes each when it
        // is used again.
        figure.vertices[0] = Vertex{};
        // The :: is needed, as the member Clear hides the free function of that name.
        return ::Clear(session_);
    });
}

std::unique_ptr<Run> VertexEditor::Accept(bool& accepted)
{
    // accepted is held by reference and written when the run ends, so the caller's variable must
    // live until then. It stays false when a number did not fit.
    accepted = false;
    bool fitted = true;
    std::unique_ptr<Run> assign = Assign(&fitted);
    return Then(std::move(assign), [this, fitted, &accepted]() -> std::unique_ptr<Run> {
        if (!fitted)
            return nullptr;
        FigureStore& figure = session_.program().figure;
        // Stored before the snapshot is taken, so that the snapshot is of the figure with its new
        // wire.
        figure.wire = controls_.WireText();
        figure.TakeSnapshot();
        accepted = true;
        return nullptr;
    });
}

void VertexEditor::Cancel()
{
    // Inside the editor's action: everything as it was before 編集, the screen and the option
    // buttons too. Outside one, the classic way: the snapshot back.
    if (!session_.lesson().PutBackActionStart())
        session_.program().figure.RestoreSnapshot();
}
