// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vertex editor (頂点の座標): every coordinate edit goes into the figure at once and the main
// window redraws it; 追加, 挿入, 削除 and クリア change the vertex table; OK keeps the result as the
// new snapshot, キャンセル puts the snapshot back.
//
// The editor's state is in its controls, as in the classic program: the core reads and sets them
// through EditorControls, at the moments the classic handlers did (a redraw yields, and a click
// in the editor then runs in the middle of another handler).
#include "core/actions/Run.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Session;

// The controls of the editor's window, as the front end has them.
class EditorControls {
public:
    virtual ~EditorControls() = default;
    // The vertex list.
    virtual int EntryCount() = 0;
    virtual int SelectedEntry() = 0; // -1 when none is selected
    virtual void AddEntry(const std::u16string& text) = 0;
    virtual void SetEntry(int index, const std::u16string& text) = 0;
    virtual void RemoveEntry(int index) = 0;
    virtual void ClearEntries() = 0;
    // Makes entry index the selected one, raising no click; -1 clears the selection.
    virtual void SelectEntryQuietly(int index) = 0;
    // The wire box, the name of the selected vertex, and the three coordinate boxes (0 x, 1 y, 2 z).
    virtual std::u16string WireText() = 0;
    virtual void SetWireText(const std::u16string& text) = 0;
    virtual void SetVertexLabel(const std::u16string& text) = 0;
    virtual std::u16string CoordinateText(int axis) = 0;
    virtual void SetCoordinateText(int axis, const std::u16string& text) = 0;
    virtual void FocusCoordinate(int axis) = 0;
    virtual void SelectAllOfCoordinate(int axis) = 0;
};

// 編集 of the main window, before the editor opens: the names switched on and shown (as 頂点の名前
// 付ける's handler, without selecting that option button). The front end holds the whole session
// as one action (HeldAction).
std::unique_ptr<Run> StartEditing(Session& session);
// After OK, once the front end has selected 頂点の名前 付ける (whose handler runs when it was not
// selected yet): a clear and the edited figure drawn.
std::unique_ptr<Run> FinishEditing(Session& session);

class VertexEditor {
public:
    // The load handler: the list gets one entry per vertex; none is selected.
    VertexEditor(Session& session, EditorControls& controls);

    // The list entry of a table slot: the name and the vector, "A( 1, 0, 0)".
    std::u16string EntryText(int slot) const;
    // Rewrites list entry i for every slot i in use; adds and removes no entries.
    void RefreshEntries();

    // A click on the list: the selected vertex's name and coordinates in the boxes, the focus in x.
    void Select();
    // 代入: the boxes into the selected vertex, its entry rewritten, the figure shown anew (表示).
    // Nothing without a selection. A typed number that does not fit a single tells the overflow
    // box and stores nothing; fitted then becomes false.
    std::unique_ptr<Run> Assign(bool* fitted = nullptr);
    // Enter in coordinate box axis: an assign, then the focus to the next box (x after z); when
    // the number did not fit, that box's text selected instead.
    std::unique_ptr<Run> EnterInCoordinate(int axis);
    // 追加: an assign, then a vertex (0, 0, 0) after the last (at most 45), its name after the wire.
    std::unique_ptr<Run> Append();
    // 挿入: a new vertex (0, 0, 0) in front of the selected one (or the first), by 追加 and a move.
    std::unique_ptr<Run> Insert();
    // 削除: an assign, then the selected vertex goes and the later ones move down.
    std::unique_ptr<Run> Delete();
    // クリア: asked first; no vertices, the wire "@", the drawing area to its axes.
    std::unique_ptr<Run> Clear();
    // OK: an assign, the wire box into the figure and a new snapshot; accepted becomes true when
    // all of it was done (the dialog then closes).
    std::unique_ptr<Run> Accept(bool& accepted);
    // キャンセル: everything as it was before 編集 (the figure, the display switches, both
    // canvases and the record), when the front end holds the editor's session as one action
    // (HeldAction), which then leaves nothing to undo; else the classic way, the snapshot back
    // and nothing redrawn.
    void Cancel();

private:
    void SelectEntry(int index);
    std::unique_ptr<Run> AppendAfter(std::unique_ptr<Run> assign, bool fitted, std::shared_ptr<bool> appended);

    Session& session_;
    EditorControls& controls_;
};
