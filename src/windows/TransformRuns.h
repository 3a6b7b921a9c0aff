// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step loops behind the transformation dialogs' 実行 buttons and the main window's repeat
// pictures: each step that the operation carries out is drawn and reported at once. Each run is
// one user action (MainView::actionLog()), undone as a whole.
#include <functional>

class MainView;
struct Triple;

// count steps of Idou / RotateAboutAxis(rAngle, rAxis) / Kakudai; after each step that was
// carried out: DrawGraph, then that operation's report line. A refused step shows its message
// and the loop goes on; an overflow shows its message once and ends the run, with the figure
// as it was before that step. No step at all for a count of 0 or less.
void RunTranslationSteps(MainView& view, int count);
void RunRotationSteps(MainView& view, int count);
void RunScalingSteps(MainView& view, int count);

// One reflection of the given kind (0 x axis .. 4 free axis), then DrawGraph and the reflection
// report line whatever the reflection did.
void RunReflection(MainView& view, int kind, const Triple& axis);

// The continuous transformation (state already read from the dialog), then one report line for
// each of the upper-case letters T, R, S, I found in the command string, in that order, one
// below the other from the panel's current point. An overflow ends the run without report lines.
void RunContinuous(MainView& view);

// Keeps a starter (a 実行 button, a repeat picture) from being entered again while its own run is
// in progress. DrawGraph yields while it draws, so a second press can arrive in the middle of a
// run; a held Enter key would otherwise nest runs without end. Such a press is ignored.
class RunLatch {
public:
    bool running() const { return running_; }
    // Runs action unless this latch's run is already in progress.
    void Run(const std::function<void()>& action);

private:
    bool running_ = false;
};

// The main window's repeat pictures, with the values last stored in the state: one translation
// step; CInt(rCount) rotation steps; sCount scaling steps. A click during the picture's own run
// is ignored, as a second 実行 is.
class RepeatPictures {
public:
    explicit RepeatPictures(MainView& view) : view_(view) {}
    void Translation();
    void Rotation();
    void Scaling();

private:
    MainView& view_;
    RunLatch translation_;
    RunLatch rotation_;
    RunLatch scaling_;
};
