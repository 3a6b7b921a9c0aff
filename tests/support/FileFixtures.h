// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the file tests: Japanese-named scratch folders, raw bytes, and a figure in
// use whose every field a failed read must leave alone.
#include "core/model/Program.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

class JapaneseTempDir {
public:
    JapaneseTempDir() : dir_(QDir::tempPath() + QStringLiteral("/図形フォルダ-XXXXXX")) {}
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    QStringList entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
};

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline uint32_t Bits(float value)
{
    return std::bit_cast<uint32_t>(value);
}

// A square read from a file, then moved by (1.5, -0.5, 0.25): the coordinates differ from the
// snapshot, and slots above the count still hold a bigger figure's numbers.
inline FigureStore FigureInUse()
{
    FigureStore figure;
    for (int i = 0; i < kVertexSlots; ++i)
        figure.vertices[i] = {100.0f + i, 200.0f + i, 300.0f + i};
    figure.wire = u"@A-B-C-D-A";
    figure.vertexCount = 4;
    figure.vertices[0] = {0, 0, 0};
    figure.vertices[1] = {2, 0, 0};
    figure.vertices[2] = {2, 2, 0};
    figure.vertices[3] = {0, 2, 0};
    figure.TakeSnapshot();
    for (int i = 0; i < figure.vertexCount; ++i) {
        figure.vertices[i].x += 1.5f;
        figure.vertices[i].y -= 0.5f;
        figure.vertices[i].z += 0.25f;
    }
    return figure;
}

inline void ExpectSameVertex(const Vertex& a, const Vertex& b, const char* table, int slot)
{
    EXPECT_EQ(Bits(a.x), Bits(b.x)) << table << " slot " << slot << " x";
    EXPECT_EQ(Bits(a.y), Bits(b.y)) << table << " slot " << slot << " y";
    EXPECT_EQ(Bits(a.z), Bits(b.z)) << table << " slot " << slot << " z";
}

// Every field, every slot of both tables, bit for bit.
inline void ExpectSameFigure(const FigureStore& actual, const FigureStore& expected)
{
    EXPECT_EQ(actual.wire, expected.wire);
    EXPECT_EQ(actual.vertexCount, expected.vertexCount);
    EXPECT_EQ(actual.savedWire, expected.savedWire);
    EXPECT_EQ(actual.savedCount, expected.savedCount);
    for (int i = 0; i < kVertexSlots; ++i) {
        ExpectSameVertex(actual.vertices[i], expected.vertices[i], "vertices", i);
        ExpectSameVertex(actual.savedVertices[i], expected.savedVertices[i], "savedVertices", i);
    }
}

// The figure as one would build it by hand: wire and vertices, snapshot taken.
inline FigureStore MakeFigure(const std::u16string& wire, std::initializer_list<Vertex> vertices)
{
    FigureStore figure;
    figure.wire = wire;
    for (const Vertex& v : vertices)
        figure.vertices[figure.vertexCount++] = v;
    figure.TakeSnapshot();
    return figure;
}
