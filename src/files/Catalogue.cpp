#include "files/Catalogue.h"

#include "files/FileChecks.h"
#include "model/Program.h"
#include "platform/RuntimeError.h"
#include "platform/SeqFile.h"

namespace {

const QString kIndexName = QStringLiteral("index.ind");
const QString kFigureExtension = QStringLiteral(".dat");

bool HasSlot(const Program& program, int position)
{
    return position >= 0 && position < static_cast<int>(program.state.catalogueBases.size());
}

} // namespace

QString IndexPath(const Program& program)
{
    return WithSeparator(program.programFolder) + kIndexName;
}

QString CataloguePath(const Program& program, int position)
{
    if (!HasSlot(program, position))
        return QString();
    return WithSeparator(program.programFolder) + program.state.catalogueBases[position] + kFigureExtension;
}

QStringList ReadIndex(Program& program)
{
    const QString path = IndexPath(program);
    QStringList titles;
    rt::SeqFile file;
    try {
        file.OpenInput(path);
        while (!file.Eof() && titles.size() < kMaxCatalogueEntries) {
            const QString title = file.InputString();
            const QString base = file.InputString();
            program.state.catalogueBases[titles.size()] = base;
            titles.append(title);
        }
        file.Close();
    } catch (const rt::RuntimeError&) {
        try {
            file.Close();
        } catch (const rt::RuntimeError&) {
        }
        ShowNoFile(path);
    }
    return titles;
}

bool LoadCatalogueFigure(Program& program, int position, const SelectDisplayMode& selectDisplayMode)
{
    if (!HasSlot(program, position)) {
        ShowNoFile(QString()); // no path was built
        return false;
    }
    return LoadFigure(program, CataloguePath(program, position), selectDisplayMode);
}
