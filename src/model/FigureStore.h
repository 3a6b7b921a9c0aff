#pragma once
// The current figure: vertex table, count, wire string and their snapshot.
#include <QString>
#include <array>
#include <cstdint>

struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;
};

constexpr int kMaxVertices = 45;
constexpr int kVertexSlots = 46;

struct FigureStore {
    std::array<Vertex, kVertexSlots> vertices{};
    int16_t vertexCount = 0;
    QString wire;
    int16_t savedCount = 0;
    QString savedWire;
    std::array<Vertex, kVertexSlots> savedVertices{};

    void TakeSnapshot();
    void RestoreSnapshot();
    void ResetCoordinates();
};

// Name of vertex i: the character of code 65 + i.
QString VertexName(int index);
