// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom on a screen smaller than a projector's, with window frames (the offscreen default of
// 800 x 600): the windows stop at the largest factor at which the main window and its frame fit,
// and a dialog that does not fit at that factor shows at a smaller one, whole on the screen; the
// 見え方 window too.
#include "DialogFixture.h"

#include "windows/HelpWindow.h"
#include "windows/TranslationWindow.h"
#include "windows/VertexEditorWindow.h"
#include "windows/ViewWindow.h"
#include "windows/Zoom.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class ScreenFit : public DialogFixture {};

TEST_F(ScreenFit, ZoomedWindowsAndTheirFramesLieWholeOnASmallScreen)
{
    main.reset();
    main = std::make_unique<MainWindow>(qEnvironmentVariable("FIGURAN_DATA"));
    main->SetZoom(4.0);
    main->Start();
    const QRect area = main->screen()->availableGeometry();
    const QMargins frame = main->windowHandle()->frameMargins();
    const double fits = std::min((area.width() - frame.left() - frame.right()) / 640.0,
                                 (area.height() - frame.top() - frame.bottom()) / 376.0);
    EXPECT_DOUBLE_EQ(main->zoom().factor(), fits);
    EXPECT_TRUE(area.contains(main->frameGeometry())) << main->frameGeometry().y();

    auto whole = [&](QWidget& d) {
        EXPECT_TRUE(area.contains(d.frameGeometry()))
            << d.objectName().toStdString() << " at " << d.frameGeometry().x() << "," << d.frameGeometry().y();
        EXPECT_LE(d.height(), area.height());
    };
    // Windowed, then in full screen (where the frames of the dialogs still count).
    for (bool full : {false, true}) {
        if (full)
            main->ToggleFullScreen();
        Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) { whole(d); });
        Drive<VertexEditorWindow>(&MainWindow::EditVertices, [&](VertexEditorWindow& d) {
            whole(d);
            Click(Child<QPushButton>(d, "cmdCancel"));
        });
        Drive<HelpWindow>(&MainWindow::OpenHelp, [&](HelpWindow& d) {
            whole(d);
            Click(Child<QPushButton>(d, "cmdReturn"));
        });
        // The 見え方 window, not modal, beside the main window where the screen has room.
        main->OpenView();
        auto* view = main->findChild<ViewWindow*>();
        ASSERT_NE(view, nullptr);
        QTest::qWait(0);
        whole(*view);
        view->hide();
    }
}

} // namespace
