// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: a bare Qt Widgets window of the main window's size, with a list and
// a few buttons, and a drawing area painted once.
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

class Area : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(255, 0, 0));
        p.drawLine(160, 160, 32, 211);
        p.drawLine(160, 160, 320, 160);
        p.drawLine(160, 160, 160, 0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(640, 376);
    auto* list = new QListWidget(&window);
    list->setGeometry(8, 16, 153, 146);
    for (const char* title : {"立方体", "直方体", "三角柱", "四角錐", "正四面体", "正八面体", "三角形", "正方形"})
        list->addItem(QString::fromUtf8(title));
    const char* captions[] = {"消去", "ﾘｾｯﾄ", "使い方", "終 了", "表示", "編集", "LOAD", "SAVE"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), &window);
        b->setGeometry(i < 4 ? 32 : 128, 248 + (i % 4) * 32, 57, 25);
    }
    auto* area = new Area(&window);
    area->setGeometry(312, 72, 323, 299);
    window.show();
    return app.exec();
}
