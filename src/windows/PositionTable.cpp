// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PositionTable.h"

// CONNECT THE LESSON RECORD HERE. Its positions become the rows of the printed table: first the
// header, then one row of texts per position, as the record's window shows them. Until the
// record is part of the program there are no positions, and the page has no table.
TextTable PositionTable(const Program& /*program*/)
{
    return {};
}
