// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clickable picture beside a button: shows an SVG pictogram stretched to its size.
#include <QLabel>
#include <QString>

class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // resource: an SVG in the program's resources (":/icons/...").
    void SetPicture(const QString& resource);
    const QString& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Render();

    QString picture_;
    bool pressed_ = false;
};
