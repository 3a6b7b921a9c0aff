// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ImageBox.h"

#include "windows/Pictures.h"

#include <QMouseEvent>
#include <QResizeEvent>

// Draws an SVG at the label's own size and acts as a button. SetPicture and each resize lead to
// Render, and a left press followed by a left release inside the box emits clicked.
ImageBox::ImageBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void ImageBox::SetPicture(const QString& resource)
{
    picture_ = resource;
    Render();
}

void ImageBox::Render()
{
    // A picture may be set before the box has a size; the resizeEvent that comes later draws it.
    if (picture_.isEmpty() || size().isEmpty())
        return;
    setPixmap(SvgPixmap(picture_, size(), devicePixelRatioF()));
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on each release, so one press gives at most one click.
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ImageBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Render();
}
