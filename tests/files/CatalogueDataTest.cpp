// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue shipped in data/: every entry loads, lies inside the visible grid with room to
// move, and is stored in the program's own number text with CR LF.
#include "support/FileFixtures.h"

#include "files/Catalogue.h"
#include "files/FigureFile.h"
#include "files/FileChecks.h"
#include "core/runtime/Cp932.h"
#include "platform/core/QtText.h"
#include "platform/core/FileInfo.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The visible part of the grid, in plane coordinates.
constexpr float kPlaneLeft = -10, kPlaneRight = 10, kPlaneBottom = -8.5f, kPlaneTop = 10;
// Room for a translation of this many units in any plane direction.
constexpr float kRoom = 2;
// Rotations about the origin keep a vertex inside when it is this close to the origin.
constexpr double kRotationRadius = 8;

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_.programFolder = rt::ProgramFolder(); // the data beside the test program
        titles_ = ReadIndexFile(program_).titles;
        ASSERT_FALSE(titles_.isEmpty()) << program_.programFolder.toStdString();
    }

    // Reads the figure of list position p as the catalogue list does.
    bool LoadEntry(int p, bool& threeD)
    {
        return ReadFigure(program_.figure, CataloguePath(program_, p), threeD).done();
    }

    Program program_;
    QStringList titles_;
};

TEST_F(ShippedCatalogue, HasSixteenToTwentyDistinctEntries)
{
    EXPECT_GE(titles_.size(), 16);
    EXPECT_LE(titles_.size(), kMaxCatalogueEntries);
    EXPECT_EQ(QSet<QString>(titles_.begin(), titles_.end()).size(), titles_.size());
    for (int i = 0; i < titles_.size(); ++i) {
        EXPECT_FALSE(titles_[i].isEmpty());
        const QString& base = program_.state.catalogueBases[i];
        EXPECT_FALSE(base.isEmpty());
        for (QChar c : base)
            EXPECT_TRUE(c.isLower() || c.isDigit()) << base.toStdString();
    }
}

TEST_F(ShippedCatalogue, TextFilesAreCp932WithCrLf)
{
    QStringList names = {QStringLiteral("index.ind")};
    for (int i = 0; i < titles_.size(); ++i)
        names << program_.state.catalogueBases[i] + QStringLiteral(".dat");
    for (const QString& name : names) {
        const QByteArray bytes = ReadBytes(WithSeparator(program_.programFolder) + name);
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString();
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << name.toStdString();
        EXPECT_FALSE(ToQString(rt::DecodeCp932(ToByteView(bytes))).contains(QChar(0xFFFD))) << name.toStdString();
    }
}

TEST_F(ShippedCatalogue, FirstEntryIsASolid)
{
    ASSERT_FALSE(titles_.isEmpty());
    bool threeD = false;
    ASSERT_TRUE(LoadEntry(0, threeD));
    EXPECT_TRUE(threeD) << titles_[0].toStdString();
}

TEST_F(ShippedCatalogue, EveryFigureFitsTheGridAndIsWorthTransforming)
{
    int solids = 0;
    for (int p = 0; p < titles_.size(); ++p) {
        SCOPED_TRACE(titles_[p].toStdString());
        bool threeD = false;
        ASSERT_TRUE(LoadEntry(p, threeD));
        const FigureStore& f = program_.figure;
        ASSERT_GE(f.vertexCount, 3);
        ASSERT_LE(f.vertexCount, 26); // every vertex can be joined by the wire
        solids += threeD ? 1 : 0;

        double cx = 0, cy = 0;
        for (int i = 0; i < f.vertexCount; ++i) {
            const Vertex& v = f.vertices[i];
            // The view the figure is shown in: oblique for solids, flat otherwise.
            const float px = threeD ? v.x - v.z / 2.5f : v.x;
            const float py = threeD ? v.y - v.z / 6.25f : v.y;
            EXPECT_GE(px, kPlaneLeft + kRoom) << VertexName(i).toStdString();
            EXPECT_LE(px, kPlaneRight - kRoom) << VertexName(i).toStdString();
            EXPECT_GE(py, kPlaneBottom + kRoom) << VertexName(i).toStdString();
            EXPECT_LE(py, kPlaneTop - kRoom) << VertexName(i).toStdString();
            EXPECT_LE(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z), kRotationRadius);
            cx += v.x;
            cy += v.y;
        }
        // Off the origin, so that rotation and scaling visibly move it.
        EXPECT_GE(std::hypot(cx / f.vertexCount, cy / f.vertexCount), 2.0);

        // The wire names only vertices of the figure and reaches every one of them.
        QSet<int> named;
        for (QChar c : f.wire)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                named.insert(c.unicode() - 'A');
        EXPECT_EQ(named.size(), f.vertexCount) << f.wire.toStdString();
        for (int i : named)
            EXPECT_LT(i, f.vertexCount) << f.wire.toStdString();
        EXPECT_TRUE(f.wire.startsWith(QLatin1Char('@'))) << f.wire.toStdString();

        // Stored exactly as the program would write it.
        EXPECT_EQ(FigureFileBytes(f), ReadBytes(CataloguePath(program_, p)));
    }
    EXPECT_GE(solids, 4);
    EXPECT_GE(titles_.size() - solids, 8);
}

} // namespace
