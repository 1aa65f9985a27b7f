#include "runtime/fonts.h"
#include "runtime/text.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

namespace tabulon {

namespace {

// What a face needs beyond the family substitution.
struct FaceSettings {
    std::string_view designFace;
    int stretch = 100;  // QFont stretch percentage
    // Pixel size as a part of the design's: a stand-in whose ascent or descent is longer than
    // the design face's is drawn smaller, so that a line stays inside the box the design sized
    // for it; its stretch grows by as much, so that its texts keep their widths.
    double size = 1.0;
    std::optional<int> weight{};  // forced weight (the face's own boldness)
    bool noItalic = false;  // script faces are already slanted: no synthetic italic
    bool capitals = false;
    bool fullHinting = false;
};

// The sizes of a face that need settings of their own: "MS Sans Serif" was a set of bitmaps,
// each drawn for its size, which one outline face cannot follow at every size.
struct SizeSettings {
    std::string_view designFace;
    double points;
    std::optional<bool> bold{};  // both weights when empty
    int stretch = 100;
    double size = 1.0;  // as FaceSettings::size, but the width goes with it
};

constexpr std::array<FaceMapping, 9> kMappings{{
    {"MS Sans Serif", "fonts-liberation2", "Liberation Sans"},
    {"Courier New", "fonts-liberation2", "Liberation Mono"},
    {"Arial", "fonts-liberation2", "Liberation Sans"},
    {"Symbol", "fonts-urw-base35", "Standard Symbols PS"},
    {"Brush Script MT", "fonts-dancingscript", "Dancing Script"},
    {"Wide Latin", "fonts-urw-base35", "URW Bookman"},
    {"Matura MT Script Capitals", "fonts-leckerli-one", "Leckerli One"},
    {"Footlight MT Light", "fonts-adf-accanthis", "Accanthis ADF Std"},
    {"Algerian", "fonts-urw-base35", "C059"},
}};

const std::array<FaceSettings, 7> kSettings{{
    {.designFace = "Courier New", .fullHinting = true},
    // Dancing Script's descenders and figures reach far below its baseline: at full size its
    // lines overflow the designs' boxes at their feet.
    {.designFace = "Brush Script MT", .stretch = 88, .size = 0.88, .weight = QFont::Bold, .noItalic = true},
    // Bookman's ascent leaves room for accents well above its capitals: at full size a line of
    // it overflows the designs' boxes ("Salir" on the start screen).
    {.designFace = "Wide Latin", .stretch = 178, .size = 0.9, .weight = QFont::DemiBold},
    {.designFace = "Matura MT Script Capitals", .noItalic = true},
    {.designFace = "Footlight MT Light", .stretch = 95},
    {.designFace = "Algerian", .stretch = 88, .weight = QFont::Bold, .capitals = true},
    // Its bold Φ is a pixel wider than the original's, and the designs give it boxes of 9 pixels.
    {.designFace = "Symbol", .stretch = 95},
}};

// At 8.25 points the designs' boxes are tight for Liberation Sans: a date in words
// (" 17 de Septiembre de  2021") needs the regular weight a tenth narrower to fit the box made
// for it, and the captions in bold a little narrower too. The faces closer to the design's do
// worse: Tahoma at full width is wider still (that date takes 131 pixels of a box of 119) and
// sets the accents of capitals ("Ángulo", "Sólo") above the line's top, also a pixel smaller;
// a bitmap "MS Sans Serif" has strikes of 13, 16 and 20 pixels only, turns to spaced dots at 2x
// and prints as pictures; and the bold Tahoma at hand is the regular outlines spaced out.
// At 24 points the designs' one-line boxes are 33 pixels tall, which cut off a descender of
// Liberation Sans at 32 pixels.
constexpr SizeSettings kSizeSettings[] = {
    {.designFace = "MS Sans Serif", .points = 8.25, .bold = false, .stretch = 86},
    {.designFace = "MS Sans Serif", .points = 8.25, .bold = true, .stretch = 97},
    {.designFace = "MS Sans Serif", .points = 24, .size = 0.9},
};

const FaceMapping* mappingOf(std::string_view face)
{
    for (const auto& m : kMappings)
        if (m.designFace == face)
            return &m;
    return nullptr;
}

const FaceSettings* settingsOf(std::string_view face)
{
    for (const auto& s : kSettings)
        if (s.designFace == face)
            return &s;
    return nullptr;
}

const SizeSettings* sizeSettingsOf(const FontDesign& fontDesign)
{
    for (const auto& s : kSizeSettings)
        if (s.designFace == fontDesign.face && s.points == fontDesign.points
            && (!s.bold || *s.bold == fontDesign.bold()))
            return &s;
    return nullptr;
}

}  // namespace

std::span<const FaceMapping> faceMappings() { return kMappings; }

void installFontSubstitutions()
{
    for (const auto& m : kMappings)
        QFont::insertSubstitutions(qs(m.designFace), QStringList{qs(m.family)});
}

QFont fontFor(const FontDesign& fontDesign)
{
    const FaceMapping* mapping = mappingOf(fontDesign.face);
    QFont font(mapping ? qs(mapping->family) : qs(fontDesign.face));
    const FaceSettings* s = settingsOf(fontDesign.face);
    const SizeSettings* sized = sizeSettingsOf(fontDesign);
    // A face drawn smaller keeps the widths it has at the size of the design (`full` pixels).
    const double full = std::round((sized ? sized->size : 1.0) * pixelsForPoints(fontDesign.points));
    const double pixels = std::round((s ? s->size : 1.0) * full);
    font.setPixelSize(int(pixels));
    font.setBold(fontDesign.bold());
    font.setItalic(fontDesign.italic());
    font.setUnderline(fontDesign.underline());
    font.setStyleStrategy(QFont::PreferAntialias);
    double stretch = sized ? sized->stretch : 100;
    if (s) {
        if (s->weight)
            font.setWeight(QFont::Weight(*s->weight));
        if (s->noItalic)
            font.setItalic(false);
        if (s->capitals)
            font.setCapitalization(QFont::AllUppercase);
        if (s->fullHinting)
            font.setHintingPreference(QFont::PreferFullHinting);
        stretch *= s->stretch / 100.0;
    }
    if (pixels > 0)
        stretch *= full / pixels;
    if (const int percent = int(std::lround(stretch)); percent != 100)
        font.setStretch(percent);
    return font;
}

QFont fontFor(const FontDesign& fontDesign, const FontDesign& parent)
{
    QFont font = fontFor(fontDesign);
    if (fontDesign.face == parent.face && fontDesign.points == parent.points)
        return font;
    // Set to what they are, so that they count as the font's own and are not inherited.
    const QFont::ResolveProperties set = QFont::ResolveProperties(fontFor(parent).resolveMask());
    if (set & QFont::StretchResolved)
        font.setStretch(font.stretch());
    if (set & QFont::CapitalizationResolved)
        font.setCapitalization(font.capitalization());
    return font;
}

}  // namespace tabulon
