// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DialogKeys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

DialogKeys::DialogKeys(QDialog& dialog) : QObject(&dialog), dialog_(dialog)
{
    dialog_.installEventFilter(this);
}

void DialogKeys::Chain(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (auto* box = qobject_cast<QLineEdit*>(previous))
            Link(box, control);
        if (auto* box = qobject_cast<QLineEdit*>(control))
            SelectAllOnFocus(box);
        previous = control;
    }
}

void DialogKeys::Link(QLineEdit* from, QWidget* to)
{
    from->installEventFilter(this);
    next_.insert(from, to);
}

void DialogKeys::CloseWith(QAbstractButton* button)
{
    closeButton_ = button;
}

void DialogKeys::SelectAllOnFocus(QLineEdit* box)
{
    box->installEventFilter(this);
    selectAll_.insert(box);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == &dialog_) {
            // Keys the focused control did not take. A focused button takes Enter itself, so
            // what arrives here must not press a default button; Esc presses the closing button.
            if (key->key() == Qt::Key_Escape && closeButton_ && closeButton_->isEnabled())
                closeButton_->click();
            return IsEnter(*key) || key->key() == Qt::Key_Escape;
        }
        if (IsEnter(*key)) {
            const auto next = next_.constFind(watched);
            if (next == next_.constEnd())
                return false;
            // A control of the chain that is hidden now is passed over, to the one after it.
            QWidget* target = next.value();
            for (int guard = 0; target && !target->isVisible() && guard < next_.size(); ++guard)
                target = next_.value(target);
            if (target)
                target->setFocus(Qt::OtherFocusReason);
            return true; // swallowed: nothing is typed
        }
        return false;
    }
    if (!selectAll_.contains(watched))
        return false;
    if (event->type() == QEvent::FocusIn) {
        // Let the box take the focus first, then select: the box's own handling would
        // otherwise drop a selection made before it.
        auto* box = static_cast<QLineEdit*>(watched);
        box->event(event);
        box->setSelection(0, static_cast<int>(box->text().size()));
        // A click that brings the focus goes on to place the caret: it selects all again when
        // the button is released.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            clickedInto_ = box;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && clickedInto_ == watched) {
        QLineEdit* box = clickedInto_;
        clickedInto_ = nullptr;
        box->event(event);
        // A click that dragged keeps the part it selected.
        if (!box->hasSelectedText())
            box->setSelection(0, static_cast<int>(box->text().size()));
        return true;
    }
    if (event->type() == QEvent::FocusOut && clickedInto_ == watched)
        clickedInto_ = nullptr;
    return false;
}
