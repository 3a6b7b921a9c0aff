// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/SvgPicture.h"

#include "core/drawing/VectorShapes.h"
#include "core/runtime/Text.h"

#include <cmath>
#include <cstdint>

namespace rt {

namespace {

// A coordinate to three decimals, independent of the locale: "160.5", "-3", "0.125".
std::string Number(double value)
{
    const long long thousandths = std::llround(value * 1000.0);
    const unsigned long long magnitude = thousandths < 0 ? 0ULL - static_cast<unsigned long long>(thousandths)
                                                         : static_cast<unsigned long long>(thousandths);
    std::string text = thousandths < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    unsigned long long fraction = magnitude % 1000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + 1000).substr(1);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::string Hex(Rgb rgb)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kDigits[(rgb >> shift) & 0xF];
    return text;
}

std::string Escaped(std::string_view utf8)
{
    std::string text;
    for (const char c : utf8) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        default:
            // Control characters have no place in XML.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                text += c;
        }
    }
    return text;
}

void Base64(std::string& out, const std::string& bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63], out += kAlphabet[(n >> 12) & 63], out += kAlphabet[(n >> 6) & 63], out += kAlphabet[n & 63];
    }
    if (i + 1 == bytes.size()) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        out += kAlphabet[(n >> 18) & 63], out += kAlphabet[(n >> 12) & 63], out += "==";
    } else if (i + 2 == bytes.size()) {
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
        out += kAlphabet[(n >> 18) & 63], out += kAlphabet[(n >> 12) & 63], out += kAlphabet[(n >> 6) & 63], out += '=';
    }
}

// The compacted oldest part of a list, one pixel per logical pixel, as an uncompressed BMP.
std::string Bitmap(const PixelImage& image)
{
    const uint32_t width = static_cast<uint32_t>(image.width());
    const uint32_t height = static_cast<uint32_t>(image.height());
    const uint32_t dataSize = width * height * 4;
    std::string bytes;
    auto u16 = [&](uint32_t v) { bytes += char(v & 0xFF), bytes += char((v >> 8) & 0xFF); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    bytes += "BM";
    u32(54 + dataSize), u32(0), u32(54);
    u32(40), u32(width), u32(0u - height), u16(1), u16(32), u32(0), u32(dataSize), u32(2835), u32(2835), u32(0), u32(0);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x)
            u32(image.At(static_cast<int>(x), static_cast<int>(y)));
    }
    return bytes;
}

} // namespace

std::string SvgNumber(double value)
{
    return Number(value);
}

std::string SvgColour(Rgb rgb)
{
    return Hex(rgb);
}

std::string SvgEscaped(std::string_view utf8)
{
    return Escaped(utf8);
}

void AppendSvgDrawing(std::string& svg, const DrawingList& list, int width, int height, std::optional<Rgb> back,
                      double x, double y, double drawnWidth, double drawnHeight, const SvgFonts& fonts)
{
    svg += "<svg x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(drawnWidth) + "\" height=\"" +
           Number(drawnHeight) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" overflow=\"hidden\">\n";
    if (back) {
        svg += "<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
               Hex(*back) + "\"/>\n";
    }
    if (!list.base().isNull()) {
        svg += "<image width=\"" + std::to_string(list.base().width()) + "\" height=\"" +
               std::to_string(list.base().height()) + "\" image-rendering=\"pixelated\" href=\"data:image/bmp;base64,";
        Base64(svg, Bitmap(list.base()));
        svg += "\"/>\n";
    }
    for (const VectorShape& shape : VectorShapesOf(list, width, height)) {
        switch (shape.kind) {
        case VectorShape::Kind::Line: {
            svg += "<line x1=\"" + Number(shape.x1) + "\" y1=\"" + Number(shape.y1) + "\" x2=\"" + Number(shape.x2) +
                   "\" y2=\"" + Number(shape.y2) + "\" stroke=\"" + Hex(shape.colour) + "\" stroke-width=\"1\"";
            if (shape.dashes.empty()) {
                svg += " stroke-linecap=\"square\"";
            } else {
                svg += " stroke-dasharray=\"";
                for (size_t i = 0; i < shape.dashes.size(); ++i) {
                    if (i)
                        svg += ' ';
                    svg += std::to_string(shape.dashes[i]);
                }
                svg += "\"";
            }
            svg += "/>\n";
            break;
        }
        case VectorShape::Kind::Square:
            svg += "<rect x=\"" + Number(shape.x1) + "\" y=\"" + Number(shape.y1) + "\" width=\"1\" height=\"1\" fill=\"" +
                   Hex(shape.colour) + "\"/>\n";
            break;
        case VectorShape::Kind::Disc:
            if (shape.radius <= 0.5) {
                // No room for a fill: the ring covers the whole disc.
                svg += "<circle cx=\"" + Number(shape.x1) + "\" cy=\"" + Number(shape.y1) + "\" r=\"" +
                       Number(shape.radius + 0.5) + "\" fill=\"" + Hex(shape.colour) + "\"/>\n";
            } else {
                svg += "<circle cx=\"" + Number(shape.x1) + "\" cy=\"" + Number(shape.y1) + "\" r=\"" +
                       Number(shape.radius) + "\" fill=\"" + (shape.filled ? Hex(shape.fill) : std::string("none")) +
                       "\" stroke=\"" + Hex(shape.colour) + "\" stroke-width=\"1\"/>\n";
            }
            break;
        case VectorShape::Kind::Text: {
            const DrawingOp& op = list.at(shape.op);
            const SvgFont font = fonts(list.fontOf(op));
            svg += "<text x=\"" + Number(shape.x1) + "\" y=\"" + Number(shape.y1) +
                   "\" dominant-baseline=\"text-before-edge\" font-family=\"" + Escaped(font.family) +
                   "\" font-size=\"" + Number(font.pixels) + "\"" + (font.bold ? " font-weight=\"bold\"" : "") +
                   " fill=\"" + Hex(shape.colour) + "\" xml:space=\"preserve\">" + Escaped(Utf8(list.textOf(op).text)) +
                   "</text>\n";
            break;
        }
        }
    }
    svg += "</svg>\n";
}

std::string SvgPicture(int width, int height, const std::vector<SvgPart>& parts, const SvgFonts& fonts)
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) + "\">\n";
    for (const SvgPart& part : parts) {
        const Canvas& canvas = *part.canvas;
        AppendSvgDrawing(svg, canvas.drawing(), canvas.width(), canvas.height(), canvas.backColor, part.left, part.top,
                         canvas.width(), canvas.height(), fonts);
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace rt
