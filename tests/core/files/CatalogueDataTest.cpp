// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue shipped in data/: every entry loads, lies inside the visible grid with room to
// move, and is stored in the program's own number text with CR LF. The files are read from the
// source folder (FIGURAN_DATA, or data/ in FIGURAN_SOURCE; the test set-up gives both).
#include "files/FileFixtures.h"

#include "core/files/CatalogueIndex.h"
#include "core/files/FigureFile.h"
#include "core/files/FilePaths.h"
#include "core/model/Program.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/Cp932.h"
#include "core/runtime/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The visible part of the grid, in plane coordinates.
constexpr float kPlaneLeft = -10, kPlaneRight = 10, kPlaneBottom = -8.5f, kPlaneTop = 10;
// Room for a translation of this many units in any plane direction.
constexpr float kRoom = 2;
// Rotations about the origin keep a vertex inside when it is this close to the origin.
constexpr double kRotationRadius = 8;

std::u16string DataFolder()
{
    if (const char* data = std::getenv("FIGURAN_DATA"))
        return rt::FromUtf8(data);
    if (const char* source = std::getenv("FIGURAN_SOURCE"))
        return WithSeparator(rt::FromUtf8(source)) + u"data";
    return {};
}

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::u16string& path)
{
    std::ifstream file(rt::Utf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

size_t Count(const std::string& bytes, const std::string& what)
{
    size_t count = 0;
    for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + what.size()))
        ++count;
    return count;
}

std::string Narrow(const std::u16string& text)
{
    return rt::Utf8(text);
}

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = DataFolder();
        ASSERT_FALSE(folder_.empty()) << "neither FIGURAN_DATA nor FIGURAN_SOURCE is set";
        const std::string index = ReadBytes(IndexPath(folder_));
        rt::MemorySource source(index);
        titles_ = ReadCatalogueIndex(program_.state, source, IndexPath(folder_)).titles;
        ASSERT_FALSE(titles_.empty()) << Narrow(folder_);
    }

    // Reads the figure of list position p as the catalogue list does.
    FigureRead LoadEntry(int p)
    {
        const std::u16string path = CataloguePath(program_.state, folder_, p);
        const std::string bytes = ReadBytes(path);
        rt::MemorySource source(bytes);
        return ReadFigure(program_.figure, source, path);
    }

    std::u16string folder_;
    Program program_;
    std::vector<std::u16string> titles_;
};

TEST_F(ShippedCatalogue, HasSixteenToTwentyDistinctEntries)
{
    EXPECT_GE(titles_.size(), 16u);
    EXPECT_LE(titles_.size(), size_t(kMaxCatalogueEntries));
    EXPECT_EQ(std::set<std::u16string>(titles_.begin(), titles_.end()).size(), titles_.size());
    for (size_t i = 0; i < titles_.size(); ++i) {
        EXPECT_FALSE(titles_[i].empty());
        const std::u16string& base = program_.state.catalogueBases[i];
        EXPECT_FALSE(base.empty());
        for (const char16_t c : base)
            EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) << Narrow(base);
    }
}

TEST_F(ShippedCatalogue, TextFilesAreCp932WithCrLf)
{
    std::vector<std::u16string> names = {std::u16string(kIndexName)};
    for (size_t i = 0; i < titles_.size(); ++i)
        names.push_back(program_.state.catalogueBases[i] + std::u16string(kCatalogueExtension));
    for (const std::u16string& name : names) {
        const std::string bytes = ReadBytes(WithSeparator(folder_) + name);
        ASSERT_FALSE(bytes.empty()) << Narrow(name);
        EXPECT_TRUE(bytes.ends_with("\r\n")) << Narrow(name);
        EXPECT_EQ(Count(bytes, "\n"), Count(bytes, "\r\n")) << Narrow(name);
        EXPECT_EQ(Count(bytes, "\r"), Count(bytes, "\r\n")) << Narrow(name);
        EXPECT_EQ(rt::DecodeCp932(bytes).find(u'\uFFFD'), std::u16string::npos) << Narrow(name);
    }
}

TEST_F(ShippedCatalogue, FirstEntryIsASolid)
{
    ASSERT_FALSE(titles_.empty());
    const FigureRead read = LoadEntry(0);
    ASSERT_TRUE(read.outcome.done());
    EXPECT_TRUE(read.threeD) << Narrow(titles_[0]);
}

TEST_F(ShippedCatalogue, EveryFigureFitsTheGridAndIsWorthTransforming)
{
    size_t solids = 0;
    for (size_t p = 0; p < titles_.size(); ++p) {
        SCOPED_TRACE(Narrow(titles_[p]));
        const FigureRead read = LoadEntry(static_cast<int>(p));
        ASSERT_TRUE(read.outcome.done());
        const bool threeD = read.threeD;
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
            EXPECT_GE(px, kPlaneLeft + kRoom) << Narrow(VertexName(i));
            EXPECT_LE(px, kPlaneRight - kRoom) << Narrow(VertexName(i));
            EXPECT_GE(py, kPlaneBottom + kRoom) << Narrow(VertexName(i));
            EXPECT_LE(py, kPlaneTop - kRoom) << Narrow(VertexName(i));
            EXPECT_LE(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z), kRotationRadius);
            cx += v.x;
            cy += v.y;
        }
        // Off the origin, so that rotation and scaling visibly move it.
        EXPECT_GE(std::hypot(cx / f.vertexCount, cy / f.vertexCount), 2.0);

        // The wire names only vertices of the figure and reaches every one of them.
        std::set<int> named;
        for (const char16_t c : f.wire)
            if (c >= u'A' && c <= u'Z')
                named.insert(c - u'A');
        EXPECT_EQ(named.size(), size_t(f.vertexCount)) << Narrow(f.wire);
        for (int i : named)
            EXPECT_LT(i, f.vertexCount) << Narrow(f.wire);
        EXPECT_TRUE(f.wire.starts_with(u'@')) << Narrow(f.wire);

        // Stored exactly as the program would write it.
        EXPECT_EQ(FigureFileBytes(f), ReadBytes(CataloguePath(program_.state, folder_, static_cast<int>(p))));
    }
    EXPECT_GE(solids, 4u);
    EXPECT_GE(titles_.size() - solids, 8u);
}

} // namespace
