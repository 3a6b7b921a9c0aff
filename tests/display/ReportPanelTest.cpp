// SPDX-License-Identifier: GPL-3.0-or-later
// The report panel: where its texts stand, and the number and report texts.
#include "DisplayFixture.h"

#include "display/ReportPanel.h"
#include "model/Messages.h"

namespace {

const QColor kText = QColor(Qt::white);

class ReportPanelTest : public DisplayTest {
protected:
    // The panel with text printed with its top-left corner at (x, y).
    rt::Surface PanelWith(const QString& text, float x, float y)
    {
        rt::Surface s;
        ConfigureShiki(s);
        s.currentX = x;
        s.currentY = y;
        s.Print(text);
        return s;
    }
};

TEST_F(ReportPanelTest, PanelIsBlueWithWhiteText)
{
    EXPECT_EQ(shiki.size(), kShikiSize);
    EXPECT_EQ(shiki.PixelAt(10, 10), QColor(0, 0, 255));
    EXPECT_EQ(shiki.foreColor, kText);
    EXPECT_EQ(shiki.font().pixelSize(), 19);
    EXPECT_TRUE(shiki.font().bold());
    EXPECT_EQ(cood.size(), kCoodSize);
    EXPECT_EQ(cood.PixelAt(10, 10), QColor(Qt::white));
    EXPECT_EQ(cood.foreColor, QColor(Qt::black));
    EXPECT_EQ(cood.font().pixelSize(), 18);
    EXPECT_TRUE(cood.font().bold());
}

TEST_F(ReportPanelTest, PrintShikiUsesAnEightBySixteenGrid)
{
    struct Case {
        int column;
        int row;
    };
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{3, 2}, Case{10, 1}}) {
        rt::Surface s;
        ConfigureShiki(s);
        PrintShiki(s, c.column, c.row, QStringLiteral("三角形"));
        EXPECT_TRUE(SameImage(s, PanelWith(QStringLiteral("三角形"), c.column * 8.0f, c.row * 16.0f)));
        EXPECT_EQ(s.currentX, 0.0f);
        EXPECT_EQ(s.currentY, c.row * 16.0f + static_cast<float>(s.LineHeight()));
        const QRect ink = InkBounds(s);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.top(), c.row * 16);
        EXPECT_GE(ink.left(), c.column * 8);
        EXPECT_LT(ink.top(), c.row * 16 + 8);
    }
}

TEST_F(ReportPanelTest, ShowWaitPrintsOnRowOneAndYieldsOnce)
{
    shiki.Print(QStringLiteral("前の行"));
    int yields = 0;
    bool shownAtYield = false;
    const rt::Surface wait = PanelWith(msg::kPleaseWait, 0, 16);
    {
        YieldObserverScope scope([&] {
            ++yields;
            shownAtYield = SameImage(shiki, wait);
        });
        ShowWait(shiki);
    }
    EXPECT_EQ(yields, 1);
    EXPECT_TRUE(shownAtYield);
    EXPECT_EQ(msg::kPleaseWait, QStringLiteral("しばらくお待ちください。"));
    // Nothing on row 0.
    EXPECT_EQ(InkCount(shiki, QRect(0, 0, kShikiSize.width(), 16)), 0);
}

TEST_F(ReportPanelTest, PromptStandsOnTheSecondLine)
{
    shiki.Print(QStringLiteral("前の行"));
    PromptSpecify(shiki, program.state, msg::kPromptWaypoint);
    const int h = shiki.LineHeight();
    EXPECT_TRUE(SameImage(shiki, PanelWith(QStringLiteral("通過点を指定してください。"), 0, static_cast<float>(h))));
    EXPECT_EQ(shiki.currentY, static_cast<float>(2 * h));
    EXPECT_EQ(InkCount(shiki, QRect(0, 0, kShikiSize.width(), h)), 0);
}

TEST_F(ReportPanelTest, ReportLinesStartAtRowZeroOneBelowTheOther)
{
    PrintShiki(shiki, 0, 1, QStringLiteral("しばらく"));
    ClearShiki(shiki);
    EXPECT_EQ(shiki.currentX, 0.0f);
    EXPECT_EQ(shiki.currentY, 0.0f);
    EXPECT_EQ(InkCount(shiki, QRect(QPoint(0, 0), kShikiSize)), 0);

    PrintReport(shiki, RotationReport(program.state));
    PrintReport(shiki, ScalingReport(program.state));
    rt::Surface expected = PanelWith(RotationReport(program.state), 0, 0);
    expected.Print(ScalingReport(program.state));
    EXPECT_TRUE(SameImage(shiki, expected));
    const QRect ink = InkBounds(shiki);
    EXPECT_LT(ink.top(), 8);
    EXPECT_GE(ink.bottom(), shiki.LineHeight());
}

struct VectorCase {
    float x, y, z;
    const char* text;
};

const VectorCase kVectors[] = {
    {1, 0, 0, "( 1, 0, 0)"},
    {0.8f, 0.8f, 0.8f, "( .8, .8, .8)"},
    {-1, 2.5f, 0, "(-1, 2.5, 0)"},
    {0, 0, 0, "( 0, 0, 0)"},
    {-0.5f, 100, 1234567, "(-.5, 100, 1234567)"},
};

TEST(ReportTexts, VectorText)
{
    for (const VectorCase& c : kVectors) {
        EXPECT_EQ(VectorText(c.x, c.y, c.z), QString::fromLatin1(c.text));
        EXPECT_EQ(VectorText(Triple{c.x, c.y, c.z}), QString::fromLatin1(c.text));
    }
}

struct NumCase {
    float value;
    const char* text;
};

const NumCase kNums[] = {
    {0.8f, ".8"}, {-2, "-2"}, {0, "0"}, {12.5f, "12.5"}, {-0.25f, "-.25"}, {1e10f, "1E+10"},
};

TEST(ReportTexts, NumTextDropsTheLeadingBlank)
{
    for (const NumCase& c : kNums)
        EXPECT_EQ(NumText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(ReportTexts, ReportLinesOfTheFourOperations)
{
    GlobalState state;
    InitGlobalState(state);
    EXPECT_EQ(TranslationReport(state), QStringLiteral("平行移動( 1, 0, 0)"));
    EXPECT_EQ(RotationReport(state), QStringLiteral("回転移動( 0, 0, 1)  30\u00B0"));
    EXPECT_EQ(ScalingReport(state), QStringLiteral("拡大縮小( .8, .8, .8)"));
    EXPECT_EQ(ReflectionReport(state), QStringLiteral("対称移動( 1, 0, 0)"));
    state.rAngle = -30;
    EXPECT_EQ(RotationReport(state), QStringLiteral("回転移動( 0, 0, 1) -30\u00B0"));
    state.kyori = {0, 2, 0};
    EXPECT_EQ(TranslationReport(state), QStringLiteral("平行移動( 0, 2, 0)"));
}

} // namespace
