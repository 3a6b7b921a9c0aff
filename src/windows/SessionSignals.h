// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the session tells (core/actions/Session.h: the lesson's changes, the busy pointer, every
// drawing of the figure, the display switches put back or chosen by a load) as the toolkit's
// signals, for the main window, the 記録 window and its table.
#include "core/actions/Session.h"

#include <QObject>

class SessionSignals : public QObject, public SessionObserver {
    Q_OBJECT
public:
    explicit SessionSignals(QObject* parent = nullptr) : QObject(parent) {}

    // LessonObserver.
    void PositionAdded() override { emit positionAdded(); }
    void LastPositionChanged() override { emit lastPositionChanged(); }
    void RecordReplaced() override { emit recordReplaced(); }
    void ActionStarting() override { emit actionStarting(); }
    void HistoryChanged() override { emit historyChanged(); }
    void DecimalsChanged(int decimals) override { emit decimalsChanged(decimals); }
    void SwitchesPutBack(const DisplaySwitches& switches) override { emit switchesPutBack(switches); }
    // SessionObserver.
    void PointerChanged(bool busy) override { emit pointerChanged(busy); }
    void FigureDrawn() override { emit figureDrawn(); }
    void DisplayModeChosen(int mode) override { emit displayModeChosen(mode); }

signals:
    // A position was added at the end of the record.
    void positionAdded();
    // The newest position got a report line.
    void lastPositionChanged();
    // The record was replaced: cleared, or put back by an undo or a redo.
    void recordReplaced();
    // An action begins (a selection of a position ends with it).
    void actionStarting();
    // What can be undone or redone changed.
    void historyChanged();
    void decimalsChanged(int decimals);
    // An undo or a redo put the display switches back: the option buttons follow, quietly.
    void switchesPutBack(const DisplaySwitches& switches);
    // The mouse pointer: busy while a figure is drawn.
    void pointerChanged(bool busy);
    // After every drawing of the figure, inner ones included.
    void figureDrawn();
    // A load chose the display mode for its figure (2 or 3): the option buttons follow, quietly.
    void displayModeChosen(int mode);
};
