// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/SessionWorksheet.h"

#include "core/actions/Session.h"

WorksheetFigure WorksheetFigureOf(Session& session)
{
    return WorksheetFigure{session.figureName(), session.program().state, session.lesson().record(),
                           session.reportPanel().State(), session.drawingArea().State()};
}
