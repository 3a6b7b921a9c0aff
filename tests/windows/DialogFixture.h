// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window, started as the program starts, for driving the transformation dialogs.
#include "core/model/Program.h"
#include "support/ModalDriver.h"
#include "support/ScriptedMsgBox.h"
#include "windows/MainWindow.h"

#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A child control by object name; fails the test when it is missing.
template <class T>
T* Child(const QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << "no control " << name;
    return child;
}

void Click(QWidget* widget);
// Runs action inside one of DrawGraph's yields while the busy pointer shows, that is while a
// figure is being drawn. The result turns true once action has run.
std::shared_ptr<bool> WhileDrawing(std::function<void()> action);
void PressEnter(QWidget* widget);
// Replaces the text of a box, as a pupil selecting all and typing would; full-width characters
// arrive as an input method's committed text.
void Type(QLineEdit* box, const QString& text);

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The figure becomes the triangle A(0, 0, 0), B(2, 0, 0), C(0, 3, 0) with the wire
    // "@A-B-C-A", drawn on fresh axes; the report panel is emptied.
    void UseTriangle();

    // Opens a dialog with opener, runs action while it is shown modally, then closes it with
    // its close button (閉じる) unless the action already closed it.
    template <class Dialog>
    void Drive(void (MainWindow::*opener)(), const std::function<void(Dialog&)>& action)
    {
        WhenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "another dialog was shown";
                modal->close();
                return;
            }
            action(*dialog);
            CloseIfShown(*dialog);
            lastResult = dialog->result();
            if constexpr (requires { dialog->chosenPath(); })
                loadPath = dialog->chosenPath();
        });
        ((*main).*opener)();
    }

    // The report panel as it would look after being cleared and given these report lines.
    QImage PanelWith(const QStringList& lines) const;
    // The report panel as it is now, with these report lines printed at its current point.
    QImage PanelPlus(const QStringList& lines) const;
    QImage Panel() const;
    QImage Canvas() const;

    Vertex At(int index) { return program().figure.vertices[static_cast<size_t>(index)]; }
    // The main window's program: its state and figure.
    Program& program() { return main->program(); }

    // Drawings of the figure since SetUp.
    int Draws() const { return draws_; }

    ScriptedMsgBox boxes; // before the window, so that every box of the test is scripted
    std::unique_ptr<MainWindow> main;
    int lastResult = -1; // how the last dialog driven was left (QDialog::Accepted, Rejected)
    QString loadPath;    // the path the last load dialog driven chose

private:
    static void CloseIfShown(QWidget& dialog);
    int draws_ = 0;
};

inline bool SameVertex(const Vertex& a, const Vertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
