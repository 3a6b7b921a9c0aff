// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen readers: every control of every form has an accessible name and the main
// window's a description, the drawing area tells the figure, the last report line and the
// vertices; Esc closes the dialogs as 閉じる or キャンセル does; the main window's buttons have
// mnemonics; a focus ring of 3 pixels times the zoom shows once the keyboard moves the focus.
#include "DialogFixture.h"

#include "platform/ui/SurfaceWidget.h"
#include "windows/ContinuousWindow.h"
#include "windows/HelpWindow.h"
#include "windows/ImageBox.h"
#include "windows/KeyboardAccess.h"
#include "windows/LoadWindow.h"
#include "windows/PrintChoices.h"
#include "windows/SaveWindow.h"
#include "windows/RecordWindow.h"
#include "windows/ReflectionWindow.h"
#include "windows/RotationWindow.h"
#include "windows/ScalingWindow.h"
#include "windows/TranslationWindow.h"
#include "windows/VertexEditorWindow.h"
#include "windows/ViewWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class KeyboardAccessTest : public DialogFixture {
protected:
    // The controls of a window with no accessible name, and (when described is set) those with
    // no description: a control takes the focus, or is a picture or a drawing surface (a list's
    // scroll bars and a combo box's popup are parts of their control).
    static QStringList Unnamed(QWidget& window, bool described)
    {
        QStringList missing;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            const bool isControl = control->focusPolicy() != Qt::NoFocus || qobject_cast<ImageBox*>(control)
                                || qobject_cast<rt::SurfaceWidget*>(control);
            if (!isControl || control->window() != &window || control->objectName().startsWith(QLatin1String("qt_"))
                || !control->parentWidget()
                || control->parentWidget()->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                missing << control->objectName() + QLatin1Char(':') + QLatin1String(control->metaObject()->className()) + QLatin1Char(':')
                               + control->parentWidget()->objectName() + QStringLiteral(" (name)");
            else if (described && face->text(QAccessible::Description).isEmpty())
                missing << control->objectName() + QStringLiteral(" (description)");
        }
        return missing;
    }

    const KeyboardAccess* Access() const { return main->findChild<KeyboardAccess*>(); }
};

TEST_F(KeyboardAccessTest, EveryControlOfEveryFormHasAnAccessibleName)
{
    EXPECT_EQ(Unnamed(*main, true), QStringList());
    auto check = [](QWidget& d) { EXPECT_EQ(Unnamed(d, true).join(QLatin1Char(' ')).toStdString(), "") << d.objectName().toStdString(); };
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, check);
    Drive<RotationWindow>(&MainWindow::OpenRotation, check);
    Drive<ScalingWindow>(&MainWindow::OpenScaling, check);
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, check);
    Drive<ContinuousWindow>(&MainWindow::OpenContinuous, check);
    Drive<VertexEditorWindow>(&MainWindow::EditVertices, [&](VertexEditorWindow& d) {
        check(d);
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
    Drive<HelpWindow>(&MainWindow::OpenHelp, [&](HelpWindow& d) {
        check(d);
        Click(Child<QPushButton>(d, "cmdReturn"));
    });
    Drive<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        check(d);
        d.reject();
    });
    Drive<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        check(d);
        d.reject();
    });
    main->ShowRecord();
    auto* record = main->findChild<RecordWindow*>();
    ASSERT_NE(record, nullptr);
    check(*record);
    record->close();
    main->OpenView();
    auto* view = main->findChild<ViewWindow*>();
    ASSERT_NE(view, nullptr);
    check(*view);
    view->close();
    // The print dialog's tab ワークシート.
    PrintChoices choices(QStringLiteral("三角形"));
    check(choices);
}

TEST_F(KeyboardAccessTest, DrawingAreaIsDescribedByFigureLastReportLineAndVertices)
{
    UseTriangle();
    Click(Child<QWidget>(*main, "imgIdou")); // a translation by (1, 0, 0)
    QTest::qWait(0);
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(Child<QWidget>(*main, "pctCood"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->text(QAccessible::Name), QStringLiteral("描画欄"));
    const QString description = area->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QStringLiteral("平行移動( 1, 0, 0)"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("頂点 A( 1, 0, 0)、B( 3, 0, 0)、C( 1, 3, 0)"))) << description.toStdString();
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Child<QWidget>(*main, "pctShiki"));
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("表示欄"));
    EXPECT_TRUE(panel->text(QAccessible::Description).contains(QStringLiteral("平行移動( 1, 0, 0)")));
}

// Regression: Esc did nothing in the small dialogs.
TEST_F(KeyboardAccessTest, EscClosesTheDialogsAsTheirCloseOrCancelButtonDoes)
{
    auto esc = [](QWidget& d) {
        QWidget* target = d.focusWidget() ? d.focusWidget() : &d;
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << d.objectName().toStdString();
    };
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, esc);
    Drive<RotationWindow>(&MainWindow::OpenRotation, esc);
    Drive<ScalingWindow>(&MainWindow::OpenScaling, esc);
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, esc);
    Drive<ContinuousWindow>(&MainWindow::OpenContinuous, esc);
    Drive<HelpWindow>(&MainWindow::OpenHelp, esc);
    Drive<LoadWindow>(&MainWindow::OpenLoad, esc);
    Drive<SaveWindow>(&MainWindow::OpenSave, esc);
    // The editor as キャンセル: the figure as it was.
    const int count = program().figure.vertexCount;
    Drive<VertexEditorWindow>(&MainWindow::EditVertices, [&](VertexEditorWindow& d) {
        Type(Child<QLineEdit>(d, "txtWire"), QStringLiteral("@A-B"));
        esc(d);
    });
    EXPECT_EQ(lastResult, QDialog::Rejected);
    EXPECT_EQ(program().figure.vertexCount, count);
    EXPECT_NE(program().figure.wire, u"@A-B");
    // The record window.
    main->ShowRecord();
    auto* record = main->findChild<RecordWindow*>();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->isVisible());
    esc(*record);
    // The 見え方 window, not modal either.
    main->OpenView();
    auto* view = main->findChild<ViewWindow*>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    esc(*view);
}

TEST_F(KeyboardAccessTest, AltAndTheMnemonicPressesTheMainWindowsButton)
{
    bool opened = false;
    WhenModalShown([&](QWidget* modal) {
        opened = qobject_cast<TranslationWindow*>(modal) != nullptr;
        modal->close();
    });
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; })) << "平行移動 is pressed, as a click shown on it";
}

// Tab walks the whole main window, in the form's order (a column of buttons after the other), and
// comes back to where it began: no control is left out and none keeps the focus.
TEST_F(KeyboardAccessTest, TabReachesEveryControlOfTheMainWindowInTheFormsOrder)
{
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QWidget* start = Child<QWidget>(*main, "lstZukei");
    start->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (int press = 0; press < 40 && (walked.isEmpty() || QApplication::focusWidget() != start); ++press) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), start) << walked.join(QLatin1Char(' ')).toStdString();
    // The scroll bar too (a tab stop, as the classic one was); one stop in each frame of options,
    // whose arrows then move between them.
    EXPECT_EQ(walked, QStringList({"lstZukei", "hsbTangen", "optNameOn", "optClear", "optMaruOn", "opt2D", "cmdSenClear",
                                   "cmdReset", "cmdHelp", "cmdEnd", "cmdDispAll", "cmdChouten", "cmdLoad", "cmdSave",
                                   "cmdIdou", "cmdRotate", "cmdTaisho", "cmdScale", "cmdFukugou"}));
}

TEST_F(KeyboardAccessTest, FocusRingShowsOnceTheKeyboardMovesTheFocusAndGoesWithTheMouse)
{
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_EQ(Access()->ring(), nullptr) << "none at the start";
    auto* button = Child<QPushButton>(*main, "cmdIdou");
    for (double asked : {1.0, 2.0}) {
        main->SetZoom(asked);
        const double factor = main->zoom().factor(); // 2.0 is more than 800 x 600 holds
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Access()->ring() != nullptr; })) << factor;
        QCoreApplication::processEvents(); // the ring follows the control to its new place
        const QWidget* ring = Access()->ring();
        SCOPED_TRACE(factor);
        const int width = KeyboardAccess::RingWidth(factor);
        EXPECT_EQ(width, asked == 1.0 ? 3 : 4);
        EXPECT_EQ(ring->geometry(), QRect(button->mapTo(main.get(), QPoint(0, 0)), button->size())
                                        .adjusted(-width, -width, width, width));
        const QImage shown = const_cast<QWidget*>(ring)->grab().toImage();
        EXPECT_EQ(shown.pixelColor(width - 1, shown.height() / 2), main->palette().color(QPalette::Highlight));
    }
    QTest::mouseClick(Child<QWidget>(*main, "lstZukei"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Access()->ring() == nullptr; }));
    main->SetZoom(1.0);
}

} // namespace
