// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: catalogue list, display options, the buttons that open every dialog, the
// drawing area and the report panel. It owns the session (core/actions/Session.h) whose two
// canvases its surface widgets show; every handler starts a core run and takes its steps
// (windows/RunDriver.h). The dialogs reach the session through the MainView interface.
#include "windows/MainView.h"
#include "windows/RunLatch.h"
#include "windows/Zoom.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

struct DisplaySwitches;
struct Program;
class LessonRecorder;
class QMenu;
class Session;
class SessionSignals;
namespace rt { class Canvas; }
namespace Ui { class frmMain; }
class TranslationWindow;
class RotationWindow;
class ScalingWindow;
class ReflectionWindow;
class HelpWindow;
class RecordWindow;
class ViewWindow;
class ViewMouse;
class CentredWindow;
class MotionWindow;

class MainWindow : public QWidget, public MainView {
    Q_OBJECT
public:
    // The catalogue and help texts are read from programFolder.
    explicit MainWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load handler: start values, centring, showing, catalogue, prompt, first figure.
    void Start();
    // What LOAD does with the path its dialog gives: reads the figure file; when it reads, a
    // fresh drawing and the path on row 1 of the report panel; else the reader's messages and
    // nothing redrawn. Also for a file named on the command line.
    void LoadFigureFile(const QString& path);

    rt::Canvas& drawingArea();
    rt::Canvas& reportPanel();
    Program& program();
    LessonRecorder& lesson();
    SessionSignals& sessionSignals() { return *signals_; }

    // MainView.
    Session& session() override { return *session_; }
    QWidget& mainWindow() override { return *this; }

    // The figure drawn over what the drawing area shows (the classic DrawGraph).
    void DrawFigure();

    // Commands of the keys and the drawing area's menu.
    void Undo();
    void Redo();
    void ShowRecord();
    void RedrawTrace();
    // What the display options draw in their new look: the whole trace (at start), or the
    // current figure alone as the classic program did.
    void ToggleSwitchesRedrawTrace();
    bool switchesRedrawTrace() const;
    // The dialogs that are opened from the drawing area's menu only.
    void OpenView();    // 見え方…: the view panel (windows/ViewWindow.h)
    void OpenCentred(); // 中心・軸・面を決めて移動…
    void OpenMotion();  // 動き…

    // Selects opt3D or opt2D from code (raising its click handler when the selection changes).
    void SelectDisplayMode(bool threeD);
    // Clears the report panel and prints text on row 1.
    void ShowLoadedName(const QString& text);

    // The buttons (and the pictures beside them that do the same).
    void ShowFigure();       // 表示 (cmdDispAll)
    void ClearDrawingArea(); // 消去 (cmdSenClear)
    void ResetFigure();      // ﾘｾｯﾄ (cmdReset)
    void EndProgram();       // 終了 (cmdEnd)
    void OpenTranslation();  // 平行移動 (cmdIdou)
    void OpenRotation();     // 回転移動 (cmdRotate)
    void OpenScaling();      // 拡大縮小 (cmdScale)
    void OpenReflection();   // 対称移動 (cmdTaisho)
    void OpenContinuous();   // 連続変形 (cmdFukugou)
    void EditVertices();     // 編集 (cmdChouten): the vertex editor, one user action
    void OpenLoad();         // LOAD (cmdLoad)
    void OpenSave();         // SAVE (cmdSave)
    void OpenHelp();         // 使い方 (cmdHelp)
    // A choice in the catalogue list (lstZukei).
    void CatalogueEntryChosen();
    // The repeat pictures (imgIdou, imgRotate, imgScale): the last transformation once more.
    void TranslateAgain();
    void RotateAgain();
    void ScaleAgain();

    // Worksheets (keys and the drawing area's menu): 画像として保存…, 印刷…, 図をコピー.
    void ExportPicture();
    void PrintPicture();
    void CopyPicture();
    // The figure's name: the catalogue entry's title, or the file's name after a load.
    QString figureName() const;

    // The classroom zoom (windows/Zoom.h): the keys and menu entries, and the start-up options.
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void ToggleFullScreen();
    void LeaveFullScreen();
    void SetZoom(double factor);
    const WindowZoom& zoom() const { return zoom_; }
    // The note over the report panel that the zoom stopped at factor, the largest that fits the
    // screen (shown once the window is, when it is not yet).
    void ShowZoomLimit(double factor);

    // How the program ends (終了, its picture, the close box): at once, by default.
    using EndAction = std::function<void()>;
    void SetEndAction(EndAction action) { endAction_ = std::move(action); }

signals:
    // After every drawing of the figure (DrawGraph), nested ones included.
    void figureDrawn();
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
    void ConnectSession();
    void ConnectCommands();
    // The drawing area's and the report panel's descriptions, brought up to date once the
    // events of the moment are handled.
    void ScheduleDescription();
    void CentreOnScreen();
    void CatalogueWidthChanged(int value); // the list's scroll bar (hsbTangen)
    // The display options.
    void ShowNames();              // 頂点の名前 付ける (optNameOn)
    void HideNames();              // なし (optNameOff)
    void ClearBeforeEachDrawing(); // 前の図形 消す (optClear)
    void KeepEarlierDrawings();    // 残す (optNotClear)
    void ShowFlat();               // 表示モード ２次元 (opt2D)
    void ShowOblique();            // ３次元 (opt3D)
    void ShowCircles();            // 頂点の丸 付ける (optMaruOn)
    void HideCircles();            // なし (optMaruoff)
    // The option buttons set from the switches, quietly: their click handlers would redraw.
    void ShowSwitches(const DisplaySwitches& switches);
    void ShowDisplayMode(int mode);
    void EnableHistoryCommands();

    // First: the widgets show its canvases until they go.
    std::unique_ptr<Session> session_;
    SessionSignals* signals_ = nullptr;
    std::unique_ptr<Ui::frmMain> ui_;
    std::unique_ptr<TranslationWindow> translation_;
    std::unique_ptr<RotationWindow> rotation_;
    std::unique_ptr<ScalingWindow> scaling_;
    std::unique_ptr<ReflectionWindow> reflection_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<RecordWindow> record_;
    std::unique_ptr<ViewWindow> view_;
    ViewMouse* viewMouse_ = nullptr; // the drawing area's drags and wheel on the view
    std::unique_ptr<CentredWindow> centred_;
    std::unique_ptr<MotionWindow> motion_;
    RunLatch repeatTranslation_;
    RunLatch repeatRotation_;
    RunLatch repeatScaling_;
    EndAction endAction_;
    QMenu* drawingMenu_ = nullptr; // the drawing area's right-click menu
    bool firstFramePainted_ = false;
    bool describing_ = false;
    double pendingZoomLimit_ = 0; // a zoom limit to tell once the window shows
    WindowZoom zoom_{*this};
};

// Ends the program at once with exit code 0 (see MainWindow.cpp for why this may skip clean-up).
void EndProgramNow();
