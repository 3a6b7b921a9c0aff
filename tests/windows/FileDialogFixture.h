// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load and save dialogs, driven through the real main window, over a temporary folder with
// a Japanese name.
#include "DialogFixture.h"
#include "support/FileFixtures.h"

#include "core/display/ReportPanel.h"
#include "core/model/Transformations.h"
#include "platform/core/QtText.h"
#include "support/DesktopCanvas.h"
#include "windows/DriveList.h"
#include "windows/FileList.h"
#include "windows/FolderList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Types text into the widget key by key, Japanese characters too (the test library's own key
// clicks know only ASCII).
inline void TypeKeys(QWidget* widget, const QString& text)
{
    ASSERT_NE(widget, nullptr);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces the text of a box as a pupil selecting all and typing would.
inline void TypeName(QLineEdit* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    TypeKeys(box, text);
}

class FileDialogTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_TRUE(tmp.isValid());
        folder = tmp.path() + QStringLiteral("/図形の保存");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QString PathOf(const QString& name) const { return folder + QLatin1Char('/') + name; }

    // The bytes of a file, or "<missing>" (so that a missing file never equals an empty one).
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<missing>");
        return file.readAll();
    }

    // Every entry of the folder, hidden ones too: a half-written file would show here.
    QStringList EntriesOfFolder() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Opens the dialog with opener, moves its folder list to the temporary folder and runs action.
    template <class Dialog>
    void InFolder(void (MainWindow::*opener)(), const std::function<void(Dialog&)>& action)
    {
        Drive<Dialog>(opener, [&](Dialog& d) {
            Child<FolderList>(d, "Dir1")->SetPath(folder);
            action(d);
        });
    }

    // Types name into the name box and presses OK.
    template <class Dialog>
    static void TypeAndOk(Dialog& d, const QString& name)
    {
        TypeName(Child<QLineEdit>(d, "txtFileName"), name);
        Click(Child<QPushButton>(d, "cmdOK"));
    }

    static void ClickRow(QListWidget* list, int row)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_LT(row, list->count());
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    static void DoubleClickRow(QListWidget* list, int row)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_LT(row, list->count());
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // A widget is given the double-click event alone; the click comes first, as the
        // window system sends it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    static QStringList Entries(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    // The report panel as it looks after the LOAD button has printed text on row 1.
    QImage PanelShowing(const QString& text) const
    {
        rt::Canvas panel = main->reportPanel();
        panel.SetChangedCallback({});
        ClearPanel(panel);
        PrintOnPanel(panel, 0, 1, ToUtf16(text));
        return desktop::ImageOf(panel);
    }

    // The triangle of the fixture, moved by (-1.5, .25, 0).
    void UseMovedTriangle()
    {
        UseTriangle();
        program().state.translation = Triple{-1.5f, 0.25f, 0.0f};
        ASSERT_TRUE(Translate(program()).done());
    }

    static QByteArray MovedTriangleFile()
    {
        return QByteArrayLiteral("@A-B-C-A\r\nA\r\n-1.5, .25, 0\r\nB\r\n .5, .25, 0\r\nC\r\n-1.5, 3.25, 0\r\n");
    }

    QTemporaryDir tmp;
    QString folder;
};
