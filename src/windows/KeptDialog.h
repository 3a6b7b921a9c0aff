// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog that is hidden, not discarded, between openings: its load handler runs at the first
// showing only, and every later opening shows it as it was left.
#include <QDialog>

class KeptDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    void setVisible(bool visible) override
    {
        if (visible && !loaded_) {
            loaded_ = true;
            FirstShowing();
        }
        QDialog::setVisible(visible);
    }

protected:
    virtual void FirstShowing() = 0;

private:
    bool loaded_ = false;
};
