// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vertex editor (頂点の座標): every coordinate edit goes into the figure at once and the main
// window redraws it; 追加, 挿入, 削除 and クリア change the vertex table; OK keeps the result as the
// new snapshot, キャンセル puts the snapshot back. exec() tells how it was left: Accepted for OK,
// Rejected for キャンセル. Discarded when closed.
#include <QDialog>
#include <memory>

class MainView;
class QLineEdit;
namespace Ui { class frmEdit; }

class frmEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmEdit(MainView& view, QWidget* parent = nullptr);
    ~frmEdit() override;

    // The wire text being edited; stored into the figure only by OK.
    void SetWire(const QString& wire);

    // Rewrites list entry i for every slot i in use; adds and removes no entries.
    void RefreshVertexList();
    // Assign, then the wire text into the figure, then a new snapshot. False (and nothing
    // committed) when a typed coordinate does not fit a single.
    bool CommitEdit();

    void lstChouten_Click();
    // False when a typed coordinate does not fit a single: the vertex keeps its value.
    bool cmdDainyu_Click();
    void cmdApend_Click();
    void cmdInsert_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    // Closing the window by other means than its buttons counts as キャンセル.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    bool Append();
    // Makes entry k the selected one and runs the select handler.
    void SelectEntry(int k);
    QString EntryText(int slot) const;

    MainView& view_;
    std::unique_ptr<Ui::frmEdit> ui_;
};
