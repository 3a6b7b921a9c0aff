// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard behaviour shared by the dialogs: Enter in a text box is swallowed and moves the focus
// along a fixed chain (past the controls of it that are hidden); a text box that gets the focus
// selects its whole text, also when a mouse click brings the focus (unless the click drags over
// a part). Enter on a focused button presses it; Enter anywhere else does nothing. Esc presses
// the dialog's closing button (閉じる or キャンセル, CloseWith) wherever the focus is, and does
// nothing in a dialog without one.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <initializer_list>

class QAbstractButton;
class QDialog;
class QLineEdit;
class QWidget;

class DialogKeys : public QObject {
    Q_OBJECT
public:
    // Watches the dialog itself, so keys that no control takes stop there.
    explicit DialogKeys(QDialog& dialog);

    // Enter in each box moves the focus to the control after it; the last control ends the
    // chain (it is not given a successor). Every box of the chain selects all on focus.
    void Chain(std::initializer_list<QWidget*> controls);
    // Enter in from moves the focus to to.
    void Link(QLineEdit* from, QWidget* to);
    void SelectAllOnFocus(QLineEdit* box);
    // Esc anywhere in the dialog presses button, as a click would.
    void CloseWith(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog& dialog_;
    QHash<QObject*, QPointer<QWidget>> next_;
    QSet<QObject*> selectAll_;
    QPointer<QAbstractButton> closeButton_; // pressed by Esc
    QPointer<QLineEdit> clickedInto_; // the box a mouse press has just given the focus
};
