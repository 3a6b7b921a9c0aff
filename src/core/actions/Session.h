// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running program as every front end has it: the state and the figure, the two canvases of
// the main window, the lesson recorder, and what the front end lends (its text services, its
// system colours, the folder of the catalogue and help texts) and wants to hear of.
#include "core/actions/LessonRecorder.h"
#include "core/actions/Presentation.h"
#include "core/drawing/Canvas.h"
#include "core/drawing/Colour.h"
#include "core/model/Program.h"

#include <memory>
#include <string>

namespace rt { class TextServices; }

// What the runs tell a front end besides their steps: notifications, none needs an answer.
class SessionObserver : public LessonObserver {
public:
    // The mouse pointer: busy while a figure is drawn.
    virtual void PointerChanged(bool /*busy*/) {}
    // After every drawing of the figure, inner ones included.
    virtual void FigureDrawn() {}
    // A load chose the display mode for its figure (2 or 3): the option buttons follow, quietly.
    virtual void DisplayModeChosen(int /*mode*/) {}
};

struct SessionServices {
    std::shared_ptr<rt::TextServices> text;
    rt::SystemColours systemColours{};
    std::u16string programFolder; // the catalogue and help texts
};

class Session {
public:
    explicit Session(const SessionServices& services);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Program& program() { return program_; }
    const Program& program() const { return program_; }
    rt::Canvas& drawingArea() { return drawingArea_; }
    rt::Canvas& reportPanel() { return reportPanel_; }
    LessonRecorder& lesson() { return lesson_; }
    const LessonRecorder& lesson() const { return lesson_; }
    const rt::SystemColours& systemColours() const { return systemColours_; }
    // Moving steps and what the drawing area shows over its drawing.
    Presentation& presentation() { return presentation_; }

    void SetObserver(SessionObserver* observer);
    SessionObserver& observer() { return observer_ ? *observer_ : quiet_; }

    // The figure's name for worksheets: the catalogue entry's title, or the file's name after a
    // load.
    const std::u16string& figureName() const { return figureName_; }
    void SetFigureName(std::u16string name) { figureName_ = std::move(name); }

private:
    Program program_;
    rt::Canvas drawingArea_;
    rt::Canvas reportPanel_;
    LessonRecorder lesson_;
    Presentation presentation_;
    rt::SystemColours systemColours_;
    SessionObserver* observer_ = nullptr;
    SessionObserver quiet_;
    std::u16string figureName_;
};
