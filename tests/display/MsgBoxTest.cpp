// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box (no scripted answer): the buttons of each style (where they stand is the
// toolkit's layout by their roles), its default and Esc buttons, and the result of each button.
#include "platform/ui/MsgBox.h"
#include "support/ModalDriver.h"
#include "support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

struct StyleCase {
    int style;
    QStringList captions; // the first is the default
    int escapeResult;     // what Esc answers
};

// The bits above the buttons' four (the icon) never change the buttons; a style whose four bits
// name no button set (6 to 15) shows OK alone, as the core and the browser read it.
const StyleCase kStyles[] = {
    {rt::MbOkOnly, {QStringLiteral("OK")}, rt::IdOk},
    {rt::MbOkCancel | rt::MbQuestion, {QStringLiteral("OK"), QStringLiteral("キャンセル")}, rt::IdCancel},
    {rt::MbAbortRetryIgnore, {QStringLiteral("中止(&A)"), QStringLiteral("再試行(&R)"), QStringLiteral("無視(&I)")}, -1},
    {rt::MbYesNoCancel | rt::MbExclamation, {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)"), QStringLiteral("キャンセル")}, rt::IdCancel},
    {rt::MbYesNo | rt::MbQuestion, {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}, -1},
    {rt::MbRetryCancel | rt::MbCritical, {QStringLiteral("再試行(&R)"), QStringLiteral("キャンセル")}, rt::IdCancel},
    {9 | rt::MbInformation, {QStringLiteral("OK")}, rt::IdOk},
};

QStringList SortedCaptions(const QList<QAbstractButton*>& buttons)
{
    QStringList captions;
    for (QAbstractButton* button : buttons)
        captions << button->text();
    captions.sort();
    return captions;
}

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override { rt::SetMsgBoxResponder({}); }
    void TearDown() override { rt::SetMsgBoxResponder(UnexpectedBoxFails()); }
};

TEST_F(MsgBoxTest, EachStyleShowsItsButtonsWithTheFirstAsDefault)
{
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.style);
        QStringList shown;
        QString defaultCaption;
        QString escapeCaption;
        WhenModalShown([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = SortedCaptions(box->buttons());
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            escapeCaption = box->escapeButton() ? box->escapeButton()->text() : QString();
            box->defaultButton()->click();
        });
        const int result = rt::MsgBox(QStringLiteral("確認します。"), c.style);
        QStringList wanted = c.captions;
        wanted.sort();
        EXPECT_EQ(shown, wanted);
        EXPECT_EQ(defaultCaption, c.captions.front());
        const std::vector<rt::BoxButton> buttons = rt::ButtonsOf(c.style);
        ASSERT_FALSE(buttons.empty());
        EXPECT_EQ(result, buttons.front().result);
        if (c.escapeResult < 0) {
            EXPECT_TRUE(escapeCaption.isEmpty());
        } else {
            const auto escape = std::find_if(buttons.begin(), buttons.end(), [&](const rt::BoxButton& b) { return b.result == c.escapeResult; });
            ASSERT_NE(escape, buttons.end());
            EXPECT_EQ(escapeCaption, QString::fromUtf16(escape->caption.data(), static_cast<qsizetype>(escape->caption.size())));
        }
    }
}

TEST_F(MsgBoxTest, EveryButtonAnswersItsResult)
{
    for (const StyleCase& c : kStyles) {
        const std::vector<rt::BoxButton> buttons = rt::ButtonsOf(c.style);
        for (size_t k = 0; k < buttons.size(); ++k) {
            SCOPED_TRACE(testing::Message() << c.style << " button " << k);
            WhenModalShown([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                const QString caption = QString::fromUtf16(buttons[k].caption.data(), static_cast<qsizetype>(buttons[k].caption.size()));
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == caption)
                        button->click();
            });
            EXPECT_EQ(rt::MsgBox(QStringLiteral("確認します。"), c.style), buttons[k].result);
        }
    }
}

} // namespace
