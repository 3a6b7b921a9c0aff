#pragma once
// The figure file format: line 1 the wire, then per vertex a label line and "x,y,z".
#include <QString>
#include <functional>

struct Program;
struct FigureStore;

// Called after a successful read with true when some z differs from 0 (select "３次元").
using SelectDisplayMode = std::function<void(bool threeD)>;

// Reads the figure at path into the figure store; true when read. On failure the figure is
// left exactly as it was and the reason has been shown.
bool LoadFigure(Program& program, const QString& path, const SelectDisplayMode& selectDisplayMode);

// Writes the current figure to path (raises rt::RuntimeError). The target is replaced only
// when the whole file has been written; in a folder that takes no new file, a writable target
// is written in place, with room for all of it reserved first. A failed write leaves an
// existing file as it was.
void WriteFigure(const FigureStore& figure, const QString& path);

// The file text of a figure (CP932 bytes with CR LF), as WriteFigure writes it.
QByteArray FigureFileBytes(const FigureStore& figure);
