// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileFixtures.h"

#include "files/FigureFile.h"
#include "model/Outcome.h"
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
        // The copy is what a refused read is compared with, so it has to be taken before a test
        // loads anything.
        before_ = program_.figure;
    }

    // Writes the bytes to a file and reads them into the figure in use. threeD_ is set only by a
    // successful read, so a test that expects false there also proves that the read finished.
    bool Load(const QByteArray& bytes)
    {
        path_ = dir_.file(QStringLiteral("読み込み図形.usd"));
        WriteBytes(path_, bytes);
        bool threeD = false;
        outcome_ = ReadFigure(program_.figure, path_, threeD);
        if (outcome_.done())
            threeD_ = threeD;
        return outcome_.done();
    }

    JapaneseTempDir dir_;
    Program program_;
    FigureStore before_;
    QString path_;
    Outcome outcome_;
    std::optional<bool> threeD_;
};

TEST_F(FigureRead, WorkedTriangleGivesThreeVerticesInTwoDimensions)
{
    ASSERT_TRUE(Load("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n"));
    const FigureStore& f = program_.figure;
    EXPECT_EQ(f.wire, QStringLiteral("@A-B-C-A"));
    ASSERT_EQ(f.vertexCount, 3);
    EXPECT_EQ(f.vertices[1].x, 4.0f);
    EXPECT_EQ(f.vertices[2].y, 3.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Bits(f.vertices[i].z), Bits(0.0f));
    // All three z values are 0, which selects the flat view.
    EXPECT_EQ(threeD_, false);
}

// Regression: under a decimal-comma locale every coordinate with a point read as its whole
// part only, so the worked segment lost its fractions and the catalogue cube became one point.
TEST_F(FigureRead, DecimalCommaLocaleReadsTheSameCoordinates)
{
    // The guard lives to the end of the test, so the write below runs under the same locale as the
    // read.
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.why();
    ASSERT_TRUE(Load("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n"));
    const FigureStore& f = program_.figure;
    ASSERT_EQ(f.vertexCount, 2);
    EXPECT_EQ(Bits(f.vertices[0].x), Bits(0.8f));
    EXPECT_EQ(Bits(f.vertices[1].x), Bits(-0.25f));
    EXPECT_EQ(Bits(f.vertices[1].y), Bits(1.5f));
    // A single z other than 0, here the 2 of the second vertex, is enough to select the solid
    // view.
    EXPECT_EQ(threeD_, true);

    const FigureStore segment = f;
    const QString copy = dir_.file(QStringLiteral("写し.usd"));
    WriteFigure(segment, copy);
    // Writing the figure again must give the bytes it was read from, with a point in the numbers
    // and the comma only between them.
    EXPECT_EQ(ReadBytes(copy), QByteArray("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n"));
}

TEST_F(FigureRead, CommitsCountWireAndSnapshotButKeepsHigherSlots)
{
    ASSERT_TRUE(Load("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n"));
    const FigureStore& f = program_.figure;
    EXPECT_EQ(threeD_, true);
    ASSERT_EQ(f.vertexCount, 2);
    // A load also renews the snapshot: count, wire and vertices must all match the figure just
    // read.
    EXPECT_EQ(f.savedCount, 2);
    EXPECT_EQ(f.savedWire, QStringLiteral("@A-B"));
    EXPECT_EQ(f.vertices[0].x, 0.8f);
    EXPECT_EQ(f.vertices[0].y, -1.0f);
    EXPECT_EQ(f.vertices[1].x, -0.25f);
    EXPECT_EQ(f.vertices[1].z, 2.0f);
    for (int i = 0; i < 2; ++i)
        ExpectSameVertex(f.savedVertices[i], f.vertices[i], "saved", i);
    // Slots from the new count upward keep whatever they held.
    for (int i = 2; i < kVertexSlots; ++i) {
        ExpectSameVertex(f.vertices[i], before_.vertices[i], "vertices", i);
        // With two vertices read, slots 2 and up must be as before in both tables. Code that walks
        // the tables therefore has to stop at the count, since older numbers remain behind it.
        ExpectSameVertex(f.savedVertices[i], before_.savedVertices[i], "savedVertices", i);
    }
}

// How a file that the format does not quite allow ends.
struct OddFile {
    const char* name;
    QByteArray bytes;
    bool read;          // false: the structure message, figure untouched
    int count = 0;      // vertices of a clean read
    bool threeD = false;
};

// Makes a wire line and n vertices, where vertex k is (k, k + 1, 0), so a slot's x tells which
// pair filled it. Every label is P, which the reader accepts: a vertex's place comes from its
// order in the file and not from its label.
QByteArray Pairs(int n)
{
    QByteArray bytes = "@A-B-C\r\n";
    for (int k = 0; k < n; ++k)
        bytes += "P\r\n " + QByteArray::number(k) + ", " + QByteArray::number(k + 1) + ", 0\r\n";
    return bytes;
}

// Joins the fixture to the table below, so each row starts with its own folder and a new figure in
// use.
class FigureReadOdd : public FigureRead, public ::testing::WithParamInterface<OddFile> {};

TEST_P(FigureReadOdd, GivesTheMessageOrACleanRead)
{
    const OddFile& c = GetParam();
    EXPECT_EQ(Load(c.bytes), c.read);
    if (c.read) {
        EXPECT_EQ(program_.figure.vertexCount, c.count);
        EXPECT_EQ(program_.figure.savedCount, c.count);
        EXPECT_EQ(threeD_, c.threeD);
        return;
    }
    EXPECT_EQ(outcome_.kind, Outcome::Kind::FileError);
    EXPECT_EQ(outcome_.task, FileTask::Read);
    EXPECT_EQ(MessageText(outcome_), path_ + QStringLiteral("のデータ構造が異常です。"));
    // A refused file must leave the whole figure alone, not just its count.
    ExpectSameFigure(program_.figure, before_);
}

// After the wire line the reader takes pairs of a label line and a line of three numbers. No pair
// at all is a figure without vertices, but a label with nothing after it is refused; that is why
// an extra empty line at the end fails, as it counts as a label. 3.5E+38 is above the largest
// single, about 3.4028E+38, and 1E+400 is above the largest double. Lines of 10 << 20 = 10485760
// bytes are refused wherever they stand, while pairs after the forty-fifth are ignored without a
// message.
INSTANTIATE_TEST_SUITE_P(Table, FigureReadOdd, ::testing::Values(
    OddFile{"EmptyFile", "", false},
    OddFile{"OnlyTheWireLine", "@A-B\r\n", true, 0, false},
    OddFile{"OnlyTheWireLineWithoutLineEnd", "@A-B", true, 0, false},
    OddFile{"LabelWithoutCoordinates", "@A-B\r\nA\r\n 1, 2, 0\r\nB\r\n", false},
    OddFile{"EmptyLineAfterTheLastCoordinates", "@A\r\nA\r\n 1, 2, 3\r\n\r\n", false},
    OddFile{"TwoNumbersOnly", "@A\r\nA\r\n 1, 2\r\n", false},
    OddFile{"CutAfterYWithBlanksAtTheEnd", "@A\r\nA\r\n 1, 2,   ", false},
    OddFile{"CutAfterYWithATabAtTheEnd", "@A\r\nA\r\n 1, 2,\t", false},
    OddFile{"NumberBeyondTheSingleRange", "@A\r\nA\r\n 1, 3.5E+38, 0\r\n", false},
    OddFile{"NumberBeyondTheDoubleRange", "@A\r\nA\r\n 1, 0, 1E+400\r\n", false},
    OddFile{"TenMegabyteWireLine", QByteArray(10 << 20, 'A') + "\r\nA\r\n 1, 2, 0\r\n", false},
    OddFile{"TenMegabyteLabelLine", "@A\r\n" + QByteArray(10 << 20, 'x') + "\r\n 1, 2, 0\r\n", false},
    OddFile{"TenMegabyteCoordinatesLine", "@A\r\nA\r\n" + QByteArray(10 << 20, '1') + ", 2, 0\r\n", false},
    OddFile{"AThousandLinePairsGiveFortyFive", Pairs(1000), true, 45, false},
    OddFile{"FortySixLinePairsGiveFortyFive", Pairs(46), true, 45, false},
    OddFile{"NoLineEndAtTheEnd", "@A-B\r\nA\r\n 1, 2, 0\r\nB\r\n 3, 4, 5", true, 2, true},
    OddFile{"LineFeedsOnly", "@A-B\nA\n 1, 2, 0\nB\n 3, 4, 0\n", true, 2, false},
    OddFile{"OtherSpacing", "@A\r\nA\r\n1 2   -3\r\n", true, 1, true},
    OddFile{"InvalidCp932", "\x81\x20@A-B\xff\xfe\r\nA\r\n 1, 2, 0\r\n", true, 1, false}),
    [](const ::testing::TestParamInfo<OddFile>& info) { return std::string(info.param.name); });

// The reader used to write each vertex into the table as it went and put the snapshot back on
// a failure: the transformations since the last load were lost and higher slots took numbers
// from the bad file.
TEST_F(FigureRead, FailurePartwayKeepsTransformationsAndHigherSlots)
{
    // Five vertices are complete and the sixth lacks its z. One bad line at the end refuses the
    // whole file, so nothing may be stored until the last line has been read.
    EXPECT_FALSE(Load("@A-B-C-D-E-F\r\nA\r\n 9, 9, 9\r\nB\r\n 8, 8, 8\r\nC\r\n 7, 7, 7\r\n"
                      "D\r\n 6, 6, 6\r\nE\r\n 5, 5, 5\r\nF\r\n 4, 4\r\n"));
    ExpectSameFigure(program_.figure, before_);
    // Pins the number itself, because the comparison above only shows that nothing changed.
    EXPECT_EQ(program_.figure.vertices[0].x, 1.5f); // still moved
}

TEST_F(FigureRead, AThousandPairsKeepTheFirstFortyFive)
{
    ASSERT_TRUE(Load(Pairs(1000)));
    EXPECT_EQ(program_.figure.vertices[44].x, 44.0f);
    EXPECT_EQ(program_.figure.vertices[44].y, 45.0f);
    // Slot 45 lies just past the last vertex; taking one pair too many would put (45, 46, 0)
    // there.
    ExpectSameVertex(program_.figure.vertices[45], before_.vertices[45], "vertices", 45);
}

TEST_F(FigureRead, InvalidCp932KeepsTheReadableCharacters)
{
    ASSERT_TRUE(Load("\x81\x20@A-B\xff\r\nA\r\n 1, 2, 0\r\n"));
    // 0x81 opens a two-byte character that 0x20 cannot complete, and 0xFF is no character here.
    // Only the readable part is compared, so what stands in for the bad bytes is left open.
    EXPECT_TRUE(program_.figure.wire.contains(QStringLiteral("@A-B")));
}

TEST_F(FigureRead, Cp932WireIsDecoded)
{
    // "@A-B" then the two characters 図形 in CP932.
    ASSERT_TRUE(Load("@A-B\x90\x7d\x8c\x60\r\nA\r\n 1, 2, 0\r\n"));
    EXPECT_EQ(program_.figure.wire, QStringLiteral("@A-B図形"));
}

TEST_F(FigureRead, BinaryJunkNeverTakesNumbersIntoTheFigureWhenRefused)
{
    QByteArray junk;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps at 32 bits, and the top byte is used because the low bits of such a
    // generator repeat after short periods.
    uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        junk += static_cast<char>(seed >> 24);
    }
    // Either ending is accepted. A read that succeeds must keep the count within the table, and
    // one that is refused must give the read error and leave the figure untouched.
    if (Load(junk)) {
        EXPECT_LE(program_.figure.vertexCount, kMaxVertices);
    } else {
        EXPECT_EQ(outcome_.task, FileTask::Read);
        ExpectSameFigure(program_.figure, before_);
    }
}

} // namespace
