// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list with the classic events of the dialogs' lists: Click whenever an entry becomes the
// selected one (by mouse, keys or code) and when the selected entry is clicked again; DblClick
// on a double-click.
#include <QListWidget>

class ClickList : public QListWidget {
    Q_OBJECT
public:
    explicit ClickList(QWidget* parent = nullptr);

    // The selected entry, -1 when none is.
    int listIndex() const;
    // Selects nothing, without raising Click.
    void ClearSelection();

signals:
    void Click();
    void DblClick();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Click has already been raised for the mouse press in progress (by the change of the
    // selection, or by the double-click's first click); its release must not raise it again.
    bool clickRaised_ = false;
};
