// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one program-wide parameter record.
#include "model/Triple.h"
#include <QString>
#include <array>
#include <cstdint>

using Flag = int16_t; // -1 true, 0 false
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

// The catalogue lists at most 20 figures; its table of base names has one spare slot, which
// stays empty.
constexpr int kMaxCatalogueEntries = 20;
constexpr int kCatalogueSlots = kMaxCatalogueEntries + 1;

struct GlobalState {
    Triple kyori;          // translation vector
    float iCount = 0;      // translation count (rounded when used)
    Triple bairitsu;       // scale factors
    int16_t sCount = 0;    // scaling count
    Triple rAxis;          // rotation axis
    float rAngle = 0;      // rotation angle, degrees
    float rCount = 0;      // rotation count (rounded when used)
    Triple taishoAxis;     // reflection axis
    QString cmd;           // continuous-transformation command string
    int16_t nRepeat = 0;   // passes over cmd
    int16_t displayMode = 0; // 2 flat, 3 oblique
    Flag showNames = 0;
    Flag clearPrevious = 0;
    float degToRad = 0;
    float depthX = 0;
    float depthY = 0;
    QString crlf;
    std::array<QString, kCatalogueSlots> catalogueBases;
};

// Gives every field its start-up value.
void InitGlobalState(GlobalState& state);
