// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a figure file's bytes into a figure that is in use.
#include "files/FileFixtures.h"

#include "core/files/FigureFile.h"
#include "core/model/Outcome.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// Checks that reading a figure file is all or nothing: a clean read replaces wire, count, vertices
// and snapshot together, and a refused one leaves the figure bit for bit as it was. A test starts
// from a moved square whose higher slots are filled, so that stray writes become visible. Load
// reads bytes into figure_ and keeps the outcome, and before_ is the copy to compare with. The
// table of odd files runs through the same fixture.
class FigureReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        figure_ = FigureInUse();
        before_ = figure_;
    }

    bool Load(const std::string& bytes)
    {
        rt::MemorySource source(bytes);
        const FigureRead read = ReadFigure(figure_, source, path_);
        outcome_ = read.outcome;
        // The selection is kept only from a clean read, so after a first failed Load threeD_ is
        // still empty.
        if (outcome_.done())
            threeD_ = read.threeD;
        return outcome_.done();
    }

    FigureStore figure_;
    FigureStore before_;
    const std::u16string path_ = u"/home/生徒/読み込み図形.usd";
    Outcome outcome_;
    std::optional<bool> threeD_;
};

TEST_F(FigureReading, WorkedTriangleGivesThreeVerticesInTwoDimensions)
{
    ASSERT_TRUE(Load("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n"));
    const FigureStore& f = figure_;
    EXPECT_EQ(f.wire, u"@A-B-C-A");
    ASSERT_EQ(f.vertexCount, 3);
    EXPECT_EQ(f.vertices[1].x, 4.0f);
    EXPECT_EQ(f.vertices[2].y, 3.0f);
    // Compared by bits because == would accept -0 as 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Bits(f.vertices[i].z), Bits(0.0f));
    EXPECT_EQ(threeD_, false);
}

TEST_F(FigureReading, CommitsCountWireAndSnapshotButKeepsHigherSlots)
{
    // The file has two vertices where the figure in use had four, so the count shrinks and slots 2
    // and 3 must still hold the old square's moved corners.
    ASSERT_TRUE(Load("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n"));
    const FigureStore& f = figure_;
    EXPECT_EQ(threeD_, true);
    ASSERT_EQ(f.vertexCount, 2);
    // The snapshot has to follow the load; otherwise restoring it would bring back the previous
    // figure.
    EXPECT_EQ(f.savedCount, 2);
    EXPECT_EQ(f.savedWire, u"@A-B");
    EXPECT_EQ(f.vertices[0].x, 0.8f);
    EXPECT_EQ(f.vertices[0].y, -1.0f);
    EXPECT_EQ(f.vertices[1].x, -0.25f);
    EXPECT_EQ(f.vertices[1].z, 2.0f);
    EXPECT_EQ(Bits(f.vertices[0].x), Bits(0.8f));
    EXPECT_EQ(Bits(f.vertices[1].x), Bits(-0.25f));
    EXPECT_EQ(Bits(f.vertices[1].y), Bits(1.5f));
    for (int i = 0; i < 2; ++i)
        ExpectSameVertex(f.savedVertices[i], f.vertices[i], "saved", i);
    // Slots from the new count upward keep whatever they held.
    for (int i = 2; i < kVertexSlots; ++i) {
        ExpectSameVertex(f.vertices[i], before_.vertices[i], "vertices", i);
        ExpectSameVertex(f.savedVertices[i], before_.savedVertices[i], "savedVertices", i);
    }
    // Written again, the figure gives the same bytes.
    EXPECT_EQ(FigureFileBytes(f), "@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n");
}

// How a file that the format does not quite allow ends.
struct OddFile {
    const char* name;
    std::string bytes;
    bool read;          // false: the structure message, figure untouched
    int count = 0;      // vertices of a clean read
    bool threeD = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of OddFile.
// It makes a failure show the case name instead of a raw dump of the struct.
void PrintTo(const OddFile& c, std::ostream* os)
{
    *os << c.name;
}

// Vertex k gets the coordinates (k, k + 1, 0), so a slot's content tells which pair it came from.
// The label is P throughout, which also shows that the reader does not insist on the label
// matching the position.
std::string Pairs(int n)
{
    std::string bytes = "@A-B-C\r\n";
    for (int k = 0; k < n; ++k)
        bytes += "P\r\n " + std::to_string(k) + ", " + std::to_string(k + 1) + ", 0\r\n";
    return bytes;
}

// Joins the fixture's Load and before_ with the table's parameter.
class FigureReadingOdd : public FigureReading, public ::testing::WithParamInterface<OddFile> {};

TEST_P(FigureReadingOdd, GivesTheMessageOrACleanRead)
{
    const OddFile& c = GetParam();
    EXPECT_EQ(Load(c.bytes), c.read);
    if (c.read) {
        EXPECT_EQ(figure_.vertexCount, c.count);
        EXPECT_EQ(figure_.savedCount, c.count);
        EXPECT_EQ(threeD_, c.threeD);
        return;
    }
    // Reached by refused files only; whatever the defect, the pupil gets the same message with the
    // path.
    EXPECT_EQ(outcome_.kind, Outcome::Kind::FileError);
    EXPECT_EQ(outcome_.task, FileTask::Read);
    EXPECT_EQ(MessageText(outcome_), path_ + u"のデータ構造が異常です。");
    ExpectSameFigure(figure_, before_);
}

// A file may end only between line pairs. A blank line after the last coordinates therefore counts
// as a label whose coordinates are absent, and blanks after the second comma do not count as a
// zero z. 3.5E+38 lies just above the largest single, about 3.4E+38, and is refused rather than
// stored as infinity. Numbers may be parted by blanks alone: "1 2   -3" gives z = -3 and so a
// solid. The names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, FigureReadingOdd, ::testing::Values(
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
    OddFile{"TenMegabyteWireLine", std::string(10 << 20, 'A') + "\r\nA\r\n 1, 2, 0\r\n", false},
    OddFile{"TenMegabyteLabelLine", "@A\r\n" + std::string(10 << 20, 'x') + "\r\n 1, 2, 0\r\n", false},
    OddFile{"TenMegabyteCoordinatesLine", "@A\r\nA\r\n" + std::string(10 << 20, '1') + ", 2, 0\r\n", false},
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
TEST_F(FigureReading, FailurePartwayKeepsTransformationsAndHigherSlots)
{
    // Five complete vertices come before F, which lacks its z. The square in use has four, so the
    // fifth would land in slot 4, above the old count, if vertices were stored as they are read.
    EXPECT_FALSE(Load("@A-B-C-D-E-F\r\nA\r\n 9, 9, 9\r\nB\r\n 8, 8, 8\r\nC\r\n 7, 7, 7\r\n"
                      "D\r\n 6, 6, 6\r\nE\r\n 5, 5, 5\r\nF\r\n 4, 4\r\n"));
    ExpectSameFigure(figure_, before_);
    EXPECT_EQ(figure_.vertices[0].x, 1.5f); // still moved
}

TEST_F(FigureReading, AThousandPairsKeepTheFirstFortyFive)
{
    ASSERT_TRUE(Load(Pairs(1000)));
    // Slot 44 holds the 45th pair, number 44. Slot 45 must keep the fixture's own 145, 245, 345.
    EXPECT_EQ(figure_.vertices[44].x, 44.0f);
    EXPECT_EQ(figure_.vertices[44].y, 45.0f);
    ExpectSameVertex(figure_.vertices[45], before_.vertices[45], "vertices", 45);
}

TEST_F(FigureReading, InvalidCp932KeepsTheReadableCharacters)
{
    // 0x81 opens a two-byte character that a blank cannot complete, and 0xFF stands for no
    // character. The test leaves open what replaces them and asks only that the text between
    // survives.
    ASSERT_TRUE(Load("\x81\x20@A-B\xff\r\nA\r\n 1, 2, 0\r\n"));
    EXPECT_NE(figure_.wire.find(u"@A-B"), std::u16string::npos) << testing::PrintToString(figure_.wire);
}

TEST_F(FigureReading, Cp932WireIsDecoded)
{
    // "@A-B" then the two characters 図形 in CP932.
    ASSERT_TRUE(Load("@A-B\x90\x7d\x8c\x60\r\nA\r\n 1, 2, 0\r\n"));
    EXPECT_EQ(figure_.wire, u"@A-B図形");
}

TEST_F(FigureReading, BinaryJunkNeverTakesNumbersIntoTheFigureWhenRefused)
{
    std::string junk;
    // A fixed seed gives the same junk on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after a short
        // period.
        junk += static_cast<char>(seed >> 24);
    }
    // Either ending is allowed; what counts is that a refusal leaves no trace and a success stays
    // within the vertex limit.
    if (Load(junk)) {
        EXPECT_LE(figure_.vertexCount, kMaxVertices);
    } else {
        EXPECT_EQ(outcome_.task, FileTask::Read);
        ExpectSameFigure(figure_, before_);
    }
}

TEST_F(FigureReading, ASourceThatFailsGivesTheStructureMessageWithItsNumber)
{
    // Both numbers lead to the same message, but the outcome must carry the one the source threw.
    // The second round can reuse figure_ because the first left it unchanged.
    for (const int number : {int(rt::ErrDeviceIo), int(rt::ErrDiskNotReady)}) {
        // The bytes stop inside B's coordinates, after A is complete, so A must not reach the
        // figure either.
        FailingSource source("@A-B\r\nA\r\n 1, 2, 0\r\nB\r\n 3, 4", number);
        const FigureRead read = ReadFigure(figure_, source, path_);
        EXPECT_EQ(read.outcome.task, FileTask::Read);
        EXPECT_EQ(read.outcome.errorNumber, number);
        EXPECT_EQ(MessageText(read.outcome), path_ + u"のデータ構造が異常です。");
        ExpectSameFigure(figure_, before_);
    }
}

} // namespace
