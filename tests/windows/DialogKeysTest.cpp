// SPDX-License-Identifier: GPL-3.0-or-later
// The text boxes of the dialogs and of the vertex editor under the mouse: a click that brings
// the focus leaves the whole text selected, so that typing replaces it, as focus by Tab, Enter
// or code does.
#include "DialogFixture.h"
#include "platform/QtPrinters.h"

#include "windows/VertexEditorWindow.h"
#include "windows/TranslationWindow.h"
#include "windows/RotationWindow.h"
#include "windows/ScalingWindow.h"
#include "windows/ContinuousWindow.h"
#include "windows/ReflectionWindow.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace {

struct DialogBoxes {
    const char* dialog;
    void (MainWindow::*opener)();
    const char* showBoxes; // an option button that shows hidden boxes first, or nullptr
    std::vector<const char*> boxes;
};

const DialogBoxes kDialogs[] = {
    {"frmIdou", &MainWindow::OpenTranslation, nullptr, {"txtKyori", "txtICount"}},
    {"frmRotate", &MainWindow::OpenRotation, nullptr, {"txtAngle", "txtRCount"}},
    {"frmScale", &MainWindow::OpenScaling, nullptr, {"txtBairitsu", "txtScount"}},
    {"frmTaisho", &MainWindow::OpenReflection, "optFree", {"Text1", "Text2", "Text3"}},
    {"frmSettei", &MainWindow::OpenContinuous, nullptr,
     {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "txtRAngle", "Text7", "Text8", "Text9", "TextA",
      "TextB", "TextC", "txtNrepeat", "txtCMD"}},
    {"frmEdit", &MainWindow::EditVertices, nullptr, {"txtWire", "TextX", "TextY", "TextZ"}},
};

class ClickIntoTextBox : public DialogFixture {
protected:
    // Opens the dialog of c and runs action on it, whatever its class.
    void Open(const DialogBoxes& c, const std::function<void(QDialog&)>& action)
    {
        WhenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.dialog));
            if (c.showBoxes)
                Click(Child<QRadioButton>(*dialog, c.showBoxes));
            action(*dialog);
            dialog->close();
        });
        ((*main).*c.opener)();
    }

    // The focus on some other control of the dialog than box.
    static void FocusElsewhere(QDialog& dialog, QLineEdit* box)
    {
        for (QLineEdit* other : dialog.findChildren<QLineEdit*>()) {
            if (other != box && other->isVisible()) {
                other->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        ASSERT_NE(dialog.focusWidget(), box);
    }
};

// Regression: the click placed the caret after the focus had selected the text, so in 平行移動
// a click into 回数 ("1") followed by 3 gave "13".
TEST_F(ClickIntoTextBox, PlainClickSelectsTheWholeTextSoTypingReplacesIt)
{
    for (const DialogBoxes& c : kDialogs) {
        Open(c, [&](QDialog& d) {
            for (const char* name : c.boxes) {
                SCOPED_TRACE(std::string(c.dialog) + "." + name);
                auto* box = Child<QLineEdit>(d, name);
                ASSERT_TRUE(box->isVisible());
                box->setText(QStringLiteral("12"));
                FocusElsewhere(d, box);
                QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                EXPECT_EQ(d.focusWidget(), box);
                EXPECT_EQ(box->selectedText(), QStringLiteral("12"));
                QTest::keyClicks(box, QStringLiteral("3"));
                EXPECT_EQ(box->text(), QStringLiteral("3"));

                // A further click into the box that has the focus places the caret as usual.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
                EXPECT_FALSE(box->hasSelectedText());
                QTest::keyClicks(box, QStringLiteral("4"));
                EXPECT_EQ(box->text(), QStringLiteral("34"));
            }
        });
    }
}

TEST_F(ClickIntoTextBox, ClickThatDragsKeepsThePartItSelected)
{
    for (const DialogBoxes& c : kDialogs) {
        Open(c, [&](QDialog& d) {
            const char* name = c.boxes.front();
            SCOPED_TRACE(std::string(c.dialog) + "." + name);
            auto* box = Child<QLineEdit>(d, name);
            box->setText(QStringLiteral("123456789"));
            FocusElsewhere(d, box);
            box->setCursorPosition(0);
            const QPoint start(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), box->height() / 2);
            box->setCursorPosition(3);
            const QPoint end(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), box->height() / 2);
            box->deselect();
            QTest::mousePress(box, Qt::LeftButton, {}, start);
            QTest::mouseMove(box, end);
            QTest::mouseRelease(box, Qt::LeftButton, {}, end);
            EXPECT_EQ(d.focusWidget(), box);
            EXPECT_EQ(box->selectedText(), QStringLiteral("123"));
        });
    }
}

TEST_F(ClickIntoTextBox, ClickIntoTheCountThenTypingRunsThatManySteps)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        auto* count = Child<QLineEdit>(d, "txtICount");
        ASSERT_EQ(count->text(), QStringLiteral("1"));
        Child<QPushButton>(d, "cmdOK")->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(count, Qt::LeftButton, {}, count->rect().center());
        QTest::keyClicks(count, QStringLiteral("3"));
        EXPECT_EQ(count->text(), QStringLiteral("3"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(Draws() - drawsBefore, 3);
    EXPECT_EQ(At(1).x, 5.0f);
}

} // namespace
