// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: catalogue list, display options, the buttons that open every dialog, the
// drawing area and the report panel; and the public operations the dialogs call, through the
// MainView interface.
#include "model/LessonRecord.h"
#include "windows/MainView.h"
#include "windows/TransformRuns.h"
#include "windows/Zoom.h"

#include <QWidget>
#include <functional>
#include <memory>

struct Program;
namespace rt { class Surface; }
namespace Ui { class frmMain; }
class frmIdou;
class frmRotate;
class frmScale;
class frmTaisho;
class frmHelp;
class frmKiroku;
class LessonRecorder;
struct DisplaySwitches;
class QMenu;

class frmMain : public QWidget, public MainView {
    Q_OBJECT
public:
    explicit frmMain(Program& program, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load handler: start values, centring, showing, catalogue, prompt, first figure.
    void Start();
    // What LOAD does with the path its dialog gives: reads the figure file; when it reads, a
    // fresh drawing and the path on row 1 of the report panel; else the reader's messages and
    // nothing redrawn. Also for a file named on the command line.
    void LoadFigureFile(const QString& path);

    rt::Surface& cood();
    rt::Surface& shiki();

    // MainView.
    Program& program() override { return program_; }
    QWidget& mainWindow() override { return *this; }
    void DrawGraph() override;
    Outcome DrawRepeat() override;
    void PrintReport(const QString& line) override;
    void cmdDispAll_Click() override;
    void cmdSenClear_Click() override;
    ActionLog& actionLog() override;

    // The lesson record and the undo history.
    LessonRecorder& lesson() { return *lesson_; }

    // Commands of the keys and the drawing area's menu.
    void Undo();
    void Redo();
    void ShowKiroku();
    void RedrawTrace();

    void optNameOn_Click();
    // Selects opt3D or opt2D from code (raising its click handler when the selection changes).
    void SelectDisplayMode(bool threeD);
    // Clears the report panel and prints text on row 1.
    void ShowLoadedName(const QString& text);

    // Button handlers.
    void cmdReset_Click();
    void cmdEnd_Click();
    void cmdIdou_Click();
    void cmdRotate_Click();
    void cmdScale_Click();
    void cmdTaisho_Click();
    void cmdFukugou_Click();
    void cmdChouten_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void cmdHelp_Click();
    void lstZukei_Click();
    void imgIdou_Click();
    void imgRotate_Click();
    void imgScale_Click();

    // Worksheets (keys and the drawing area's menu): 画像として保存…, 印刷…, 図をコピー.
    void ExportPicture();
    void PrintPicture();
    void CopyPicture();
    // The figure's name: the catalogue entry's title, or the file's name after a load.
    const QString& figureName() const { return figureName_; }

    // The classroom zoom (windows/Zoom.h): the keys and menu entries, and the start-up options.
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void ToggleFullScreen();
    void LeaveFullScreen();
    void SetZoom(double factor);
    const WindowZoom& zoom() const { return zoom_; }

    // How the program ends (終了, its picture, the close box): at once, by default.
    using EndAction = std::function<void()>;
    void SetEndAction(EndAction action) { endAction_ = std::move(action); }

signals:
    // After every drawing of the figure (DrawGraph), nested ones included.
    void graphDrawn();
    // Once, when the window's first frame has been painted: what no frame shows waits for it
    // (the window icon, which goes to the display server in six sizes).
    void firstFrameShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyLooks();
    void PreparePictures();
    void ConnectHandlers();
    void ConnectCommands();
    void CentreOnScreen();
    void hsbTangen_Change(int value);
    void optNameOff_Click();
    void optClear_Click();
    void optNotClear_Click();
    void opt2D_Click();
    void opt3D_Click();
    void optMaru_Click();
    // DrawGraph, telling the lesson what was drawn; a redisplay shows the figure anew in another
    // view and continues the record.
    void DrawFigure(PositionKind kind, bool redisplay = false);
    // ClearCanvas, which starts a new record.
    void ClearDrawingArea();
    // ClearCanvas and DrawGraph for a display option: the record goes on.
    void Redisplay();
    void ShowSwitches(const DisplaySwitches& switches);
    void EnableHistoryCommands();

    Program& program_;
    std::unique_ptr<Ui::frmMain> ui_;
    std::unique_ptr<frmIdou> idou_;
    std::unique_ptr<frmRotate> rotate_;
    std::unique_ptr<frmScale> scale_;
    std::unique_ptr<frmTaisho> taisho_;
    std::unique_ptr<frmHelp> help_;
    std::unique_ptr<LessonRecorder> lesson_;
    std::unique_ptr<frmKiroku> kiroku_;
    RepeatPictures repeat_{*this};
    EndAction endAction_;
    QMenu* drawingMenu_ = nullptr; // the drawing area's right-click menu
    QString figureName_;
    bool firstFramePainted_ = false;
    WindowZoom zoom_{*this};
};

// Ends the program at once with exit code 0 (see frmMain.cpp for why this may skip clean-up).
void EndProgramNow();
