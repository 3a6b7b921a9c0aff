// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog of the transformations about any centre, line or plane (中心・軸・面, frmKijun; not
// in the classic program): which kind, how its line or plane is given, its boxes as the pupil
// sees them, its 実行, and the geometry it shows on the drawing area while it is open.
#include "core/actions/Run.h"
#include "core/model/Guide.h"
#include "core/model/TransformationTable.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Session;

// The kinds in the order of the dialog's list (cboKind).
enum class CentredKind : int {
    RotationAboutPoint = 0, // 点を中心とする回転移動 (in the plane)
    RotationAboutLine = 1,  // 直線を軸とする回転移動
    ReflectionInLine = 2,   // 直線について対称移動 (in the plane)
    ReflectionInPlane = 3,  // 平面について対称移動
    PointReflection = 4,    // 点対称移動
    ScalingAboutCentre = 5, // 点を中心とする拡大・縮小
};
constexpr int kCentredKinds = 6;
TransformationKind TransformationOfCentred(CentredKind kind);

// The dialog's boxes and choices as they stand.
struct CentredFields {
    int kind = 0; // cboKind
    // cboWay: the line through two points (0) or through a point in a direction (1); the plane
    // ｘｙ, ｙｚ, ｚｘ (0, 1, 2) or through a point perpendicular to a normal (3).
    int way = 0;
    std::array<std::u16string, 3> first;  // txtPx, txtPy, txtPz: the centre or a point
    std::array<std::u16string, 3> second; // txtQx, txtQy, txtQz: a second point, a direction, a normal
    std::u16string angle;                 // txtAngle (degrees)
    std::u16string factor;                // txtFactor
    std::u16string count;                 // txtCount
    bool keepGuide = false;               // chkKeep: 作図を残す
};

// What the dialog shows for a kind and a way.
struct CentredLook {
    std::vector<std::u16string> ways; // cboWay's entries; none: the list is hidden
    std::u16string firstLabel;        // lblFirst; empty: the first row is hidden
    bool firstZ = false;              // txtPz shows
    std::u16string secondLabel;       // lblSecond; empty: the second row is hidden
    bool secondZ = false;             // txtQz shows
    bool angle = false;               // lblAngle, txtAngle
    bool factor = false;              // lblFactor, txtFactor
    bool count = false;               // lblCount, txtCount
    std::u16string letter;            // lblLetter: the kind's letter of the continuous transformation
};

// cboKind's entries.
std::span<const std::u16string_view> CentredKindNames();
CentredLook CentredLookOf(int kind, int way);

// The boxes for a kind as its parameters last ran (Str of each: " 0", " 90"), and its way; the
// count and the check boxes are the dialog's own and come back as given.
CentredFields CentredFieldsOf(const Session& session, int kind, const CentredFields& now = {});

// cboVertex: its first entry (none chosen), then the figure's vertices by name, "A", "B", ...
std::vector<std::u16string> CentredVertexChoices(const Session& session);
// Entry choice of cboVertex chosen: the first row's boxes become that vertex (Str of each
// coordinate), so that a turn about a vertex or a scaling from it is one step. Entry 0 or one
// beyond the figure changes nothing.
CentredFields CentredFieldsAtVertex(const Session& session, const CentredFields& fields, int choice);

// 実行: the boxes of the kind read (nothing stored when a typed number does not fit: the overflow
// box), then count steps (rotations and scalings) or one (reflections), each drawn and reported
// as the transformation dialogs' steps are, with its geometry drawn and kept when keepGuide is
// set. One user action. An unknown kind runs nothing.
std::unique_ptr<Run> CentredRun(Session& session, const CentredFields& fields);

// The geometry of one step with the boxes as typed, for the figure as it is now; none when a
// number does not fit.
std::optional<Guide> CentredGuide(const Session& session, const CentredFields& fields);
// While the dialog is open and 作図を表示する is checked: that geometry over the drawing, following
// the figure after every step. shown false, or HideCentredGuide, takes it away.
void ShowCentredGuide(Session& session, const CentredFields& fields, bool shown);
void HideCentredGuide(Session& session);
