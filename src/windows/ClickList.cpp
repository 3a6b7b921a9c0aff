// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ClickList.h"

#include <QMouseEvent>
#include <QSignalBlocker>

ClickList::ClickList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // An entry made current without being selected raises no Click.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || !item(row)->isSelected())
            return;
        clickRaised_ = true;
        emit Click();
    });
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (clickRaised_) {
            clickRaised_ = false;
            return;
        }
        emit Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

int ClickList::listIndex() const
{
    const QListWidgetItem* selected = currentItem();
    return selected && selected->isSelected() ? currentRow() : -1;
}

void ClickList::ClearSelection()
{
    const QSignalBlocker quiet(this);
    clearSelection();
    setCurrentRow(-1);
}

void ClickList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // The view makes its first entry current when it takes the focus with none selected; that
    // entry would look chosen, and the first arrow key would skip it. Nothing stays current.
    if (listIndex() < 0 && currentRow() >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
}

void ClickList::mousePressEvent(QMouseEvent* event)
{
    clickRaised_ = false;
    QListWidget::mousePressEvent(event);
}

void ClickList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    clickRaised_ = true;
}
