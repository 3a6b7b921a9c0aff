// SPDX-License-Identifier: GPL-3.0-or-later
// A figure file read from the disk as LOAD reads it (the desktop's file through the core's
// reader), under the locale the toolkit sets.
#include "support/FileFixtures.h"

#include "core/files/FigureFile.h"
#include "core/model/Outcome.h"
#include "platform/core/FileSource.h"
#include "platform/core/QtText.h"
#include "platform/core/SaveFile.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Reads bytes written to a Japanese-named file into a figure that is in use.
class FigureRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        program_.figure = FigureInUse();
        before_ = program_.figure;
    }

    bool Load(const QByteArray& bytes)
    {
        path_ = dir_.file(QStringLiteral("読み込み図形.usd"));
        WriteBytes(path_, bytes);
        rt::FileSource source(path_);
        const ::FigureRead read = ReadFigure(program_.figure, source, ToUtf16(path_));
        outcome_ = read.outcome;
        if (outcome_.done())
            threeD_ = read.threeD;
        return outcome_.done();
    }

    JapaneseTempDir dir_;
    Program program_;
    FigureStore before_;
    QString path_;
    Outcome outcome_;
    std::optional<bool> threeD_;
};

// Regression: under a decimal-comma locale every coordinate with a point read as its whole
// part only, so the worked segment lost its fractions and the catalogue cube became one point.
TEST_F(FigureRead, DecimalCommaLocaleReadsTheSameCoordinates)
{
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.why();
    ASSERT_TRUE(Load("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n"));
    const FigureStore& f = program_.figure;
    ASSERT_EQ(f.vertexCount, 2);
    EXPECT_EQ(Bits(f.vertices[0].x), Bits(0.8f));
    EXPECT_EQ(Bits(f.vertices[1].x), Bits(-0.25f));
    EXPECT_EQ(Bits(f.vertices[1].y), Bits(1.5f));
    EXPECT_EQ(threeD_, true);

    const FigureStore segment = f;
    const QString copy = dir_.file(QStringLiteral("写し.usd"));
    rt::SaveFileBytes(copy, ToQByteArray(FigureFileBytes(segment)));
    EXPECT_EQ(ReadBytes(copy), QByteArray("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n"));
}

} // namespace
