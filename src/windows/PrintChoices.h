// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet's choices, as the tab ワークシート of the print dialog: what to print (the
// worksheet or the page of the picture and its table), the title, a grid, the report panel and
// a blank grid beside the picture. The orientation is the dialog's own.
#include "core/worksheet/WorksheetLayout.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class PrintChoices final : public QWidget {
public:
    // title: the title line's first text (the figure's name).
    explicit PrintChoices(const QString& title, QWidget* parent = nullptr);

    bool worksheet() const; // else the page of the picture and the table
    // The worksheet's options as chosen, in the table's decimals.
    WorksheetOptions options(bool landscape, int decimals) const;

private:
    QRadioButton* worksheet_;
    QRadioButton* picturePage_;
    QLineEdit* title_;
    QCheckBox* grid_;
    QCheckBox* panel_;
    QCheckBox* blankGrid_;
};
