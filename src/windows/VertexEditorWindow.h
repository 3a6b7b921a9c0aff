// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vertex editor (頂点の座標): every coordinate edit goes into the figure at once and the main
// window redraws it; 追加, 挿入, 削除 and クリア change the vertex table; OK keeps the result as the
// new snapshot, キャンセル puts the snapshot back. What each button does is the core's
// (core/actions/VertexEditor.h), which reads and sets the editor's controls through
// EditorControls. exec() tells how it was left: Accepted for OK, Rejected for キャンセル.
// Discarded when closed.
#include "core/actions/VertexEditor.h"

#include <QDialog>
#include <memory>

class MainView;
class QLineEdit;
namespace Ui { class frmEdit; }

class VertexEditorWindow : public QDialog, private EditorControls {
    Q_OBJECT
public:
    explicit VertexEditorWindow(MainView& view, QWidget* parent = nullptr);
    ~VertexEditorWindow() override;

    // The wire text being edited; stored into the figure only by OK.
    void SetWire(const QString& wire);
    // Rewrites list entry i for every slot i in use; adds and removes no entries.
    void RefreshVertexList();

    void VertexChosen();
    void Assign();
    void Append();
    void Insert();
    void Delete();
    void ClearVertices();
    void Confirm();
    void Cancel();

public slots:
    // Closing the window by other means than its buttons counts as キャンセル.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // EditorControls.
    int EntryCount() override;
    int SelectedEntry() override;
    void AddEntry(const std::u16string& text) override;
    void SetEntry(int index, const std::u16string& text) override;
    void RemoveEntry(int index) override;
    void ClearEntries() override;
    void SelectEntryQuietly(int index) override;
    std::u16string WireText() override;
    void SetWireText(const std::u16string& text) override;
    void SetVertexLabel(const std::u16string& text) override;
    std::u16string CoordinateText(int axis) override;
    void SetCoordinateText(int axis, const std::u16string& text) override;
    void FocusCoordinate(int axis) override;
    void SelectAllOfCoordinate(int axis) override;

    QLineEdit* CoordinateBox(int axis) const;

    MainView& view_;
    std::unique_ptr<Ui::frmEdit> ui_;
    std::unique_ptr<VertexEditor> editor_;
};
