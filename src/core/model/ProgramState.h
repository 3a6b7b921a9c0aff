// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one program-wide record of the transformations' parameters, the display switches and the
// fixed constants. Nothing in it is kept between runs of the program.
#include "core/model/Triple.h"
#include "core/model/ViewSettings.h"

#include <array>
#include <cstdint>
#include <string>

using Flag = int16_t; // -1 true, 0 false
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

// The catalogue lists at most 20 figures; its table of base names has one spare slot, which
// stays empty.
constexpr int kMaxCatalogueEntries = 20;
constexpr int kCatalogueSlots = kMaxCatalogueEntries + 1;

struct ProgramState {
    Triple translation;         // the translation vector
    float translationCount = 0; // steps of the last translation run (rounded when used)
    Triple scaleFactors;        // x, y and z factors of the scaling
    int16_t scalingCount = 0;   // steps of the last scaling run
    Triple rotationAxis;        // through the origin; its length does not matter
    float rotationAngle = 0;    // degrees
    float rotationCount = 0;    // steps of the last rotation run (rounded when used)
    Triple reflectionAxis;      // of the last reflection in an axis, or as the continuous dialog set it
    std::u16string commands;    // the continuous transformation's command letters
    int16_t passes = 0;         // how many times the command letters run
    int16_t displayMode = 0;    // 2 flat, 3 oblique
    Flag showNames = 0;         // the vertex names are drawn
    Flag clearPrevious = 0;     // every drawing of the figure clears the drawing area first
    Flag showCircles = kTrue;   // a coloured circle on every vertex (頂点の丸)
    float radiansPerDegree = 0;
    float depthX = 0;           // the oblique view draws z / depthX to the left
    float depthY = 0;           // and z / depthY lower
    std::u16string lineBreak;   // CR LF
    std::array<std::u16string, kCatalogueSlots> catalogueBases; // the catalogue's figure files
    ViewSettings view;          // direction, scale and centre, axes, grid, hidden edges
};

// Gives every field its start-up value.
void InitialiseState(ProgramState& state);
