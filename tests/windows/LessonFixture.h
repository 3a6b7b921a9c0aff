// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window with its lesson record and undo history, over a temporary folder: loads
// through the LOAD dialog, steps through the transformation dialogs, keys as a pupil presses them.
#include "FileDialogFixture.h"

#include "core/actions/LessonRecorder.h"
#include "core/files/FigureFile.h"
#include "core/model/LessonRecord.h"
#include "platform/core/QtText.h"
#include "windows/TranslationWindow.h"
#include "windows/LoadWindow.h"
#include "windows/RotationWindow.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QRadioButton>
#include <QTest>

class LessonTest : public FileDialogTest {
protected:
    LessonRecorder& lesson() { return main->lesson(); }
    const LessonRecord& record() { return main->lesson().record(); }

    // Writes the figure file and loads it with the LOAD button.
    void Load(const QString& name, const QByteArray& bytes)
    {
        WriteBytes(PathOf(name), bytes);
        InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) { TypeAndOk(d, name); });
    }

    // One press of 実行 in the translation dialog.
    void Translate(const char* direction, const QString& distance, const QString& count = QStringLiteral("1"))
    {
        Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
            Click(Child<QRadioButton>(d, direction));
            Type(Child<QLineEdit>(d, "txtKyori"), distance);
            Type(Child<QLineEdit>(d, "txtICount"), count);
            Click(Child<QPushButton>(d, "cmdOK"));
        });
    }

    // One press of 実行 in the rotation dialog.
    void Rotate(const char* axis, const QString& angle, const QString& count = QStringLiteral("1"))
    {
        Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
            Click(Child<QRadioButton>(d, axis));
            Type(Child<QLineEdit>(d, "txtAngle"), angle);
            Type(Child<QLineEdit>(d, "txtRCount"), count);
            Click(Child<QPushButton>(d, "cmdOK"));
        });
    }

    // Keys pressed in the main window, or in the given widget of another window, e.g. "Ctrl+Z".
    void Press(const char* keys, QWidget* widget = nullptr)
    {
        QWidget* target = widget ? widget : main.get();
        // The window itself must have the focus: a hidden dialog over it may still hold it, and
        // the window then only counts as active through it.
        QWidget* window = target->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
        QTest::keySequence(target, QKeySequence::fromString(QString::fromLatin1(keys), QKeySequence::PortableText));
    }

    // The bytes SAVE would write for the figure now.
    QByteArray SavedBytes()
    {
        return ToQByteArray(FigureFileBytes(program().figure));
    }
};

// A segment A(1, 0, 0), B(0, 0, 3): its quarter turn about z has worked values in the model's
// rotation tests.
inline const QByteArray kSegmentFile = QByteArrayLiteral("@A-B\r\nA\r\n 1, 0, 0\r\nB\r\n 0, 0, 3\r\n");
// A flat triangle away from the axes' labels.
inline const QByteArray kTriangleFile =
    QByteArrayLiteral("@A-B-C-A\r\nA\r\n-6,-5, 0\r\nB\r\n-2,-5, 0\r\nC\r\n-4,-2, 0\r\n");
