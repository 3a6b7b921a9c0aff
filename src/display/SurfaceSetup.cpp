// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/SurfaceSetup.h"

#include "platform/ui/Palette.h"
#include "platform/ui/Surface.h"

namespace {

// Gives both surfaces their colours, font and size through one shared Configure. This colour
// number has its blue in bits 16 to 23, where a QRgb has its red.
constexpr uint32_t kPureBlue = 0x00FF0000u;

void Configure(rt::Surface& surface, QSize size, uint32_t back, uint32_t fore, const rt::FontDescription& font)
{
    surface.backColor = rt::ColourFromNumber(back);
    surface.foreColor = rt::ColourFromNumber(fore);
    surface.SetFont(font);
    surface.Resize(size, surface.devicePixelRatio());
    // Cleared last, once the new back colour, font and size are in place.
    surface.Cls();
}

} // namespace

void ConfigureCood(rt::Surface& cood)
{
    Configure(cood, kCoodSize, rt::kSysWindowBack, rt::kSysWindowText,
              rt::FontDescription{u"System", 13.5, true});
}

void ConfigureShiki(rt::Surface& shiki)
{
    Configure(shiki, kShikiSize, kPureBlue, rt::kSysWindowBack,
              rt::FontDescription{u"ＭＳ ゴシック", 14.25, true});
}
