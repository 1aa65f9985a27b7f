#include "runtime/fonts.h"
#include "runtime/text.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>

namespace tabulon {

namespace {

// What a face needs beyond the family substitution.
struct FaceSettings {
    std::string_view designFace;
    int stretch = 100;  // QFont stretch percentage
    std::optional<int> weight{};  // forced weight (the face's own boldness)
    bool noItalic = false;  // script faces are already slanted: no synthetic italic
    bool capitals = false;
    bool fullHinting = false;
    bool narrowAtSmallRegular = false;  // stretch 97 at 8.25 pt regular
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

const std::array<FaceSettings, 8> kSettings{{
    {.designFace = "MS Sans Serif", .narrowAtSmallRegular = true},
    {.designFace = "Courier New", .fullHinting = true},
    {.designFace = "Brush Script MT", .stretch = 88, .weight = QFont::Bold, .noItalic = true},
    {.designFace = "Wide Latin", .stretch = 178, .weight = QFont::DemiBold},
    {.designFace = "Matura MT Script Capitals", .noItalic = true},
    {.designFace = "Footlight MT Light", .stretch = 95},
    {.designFace = "Algerian", .stretch = 88, .weight = QFont::Bold, .capitals = true},
    // Its bold Φ is a pixel wider than the original's, and the designs give it boxes of 9 pixels.
    {.designFace = "Symbol", .stretch = 95},
}};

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

}  // namespace

std::span<const FaceMapping> faceMappings() { return kMappings; }

void installFontSubstitutions()
{
    for (const auto& m : kMappings)
        QFont::insertSubstitutions(qs(m.designFace), QStringList{qs(m.family)});
}

QFont fontFor(const FontSpec& fontSpec)
{
    const FaceMapping* mapping = mappingOf(fontSpec.face);
    QFont font(mapping ? qs(mapping->family) : qs(fontSpec.face));
    font.setPixelSize(int(std::lround(pixelsForPoints(fontSpec.points))));
    font.setBold(fontSpec.bold());
    font.setItalic(fontSpec.italic());
    font.setUnderline(fontSpec.underline());
    font.setStyleStrategy(QFont::PreferAntialias);
    if (const FaceSettings* s = settingsOf(fontSpec.face)) {
        if (s->weight)
            font.setWeight(QFont::Weight(*s->weight));
        if (s->noItalic)
            font.setItalic(false);
        if (s->capitals)
            font.setCapitalization(QFont::AllUppercase);
        if (s->fullHinting)
            font.setHintingPreference(QFont::PreferFullHinting);
        int stretch = s->stretch;
        if (s->narrowAtSmallRegular && fontSpec.points == 8.25 && !fontSpec.bold())
            stretch = 97;
        if (stretch != 100)
            font.setStretch(stretch);
    }
    return font;
}

QFont fontFor(const FontSpec& fontSpec, const FontSpec& parent)
{
    QFont font = fontFor(fontSpec);
    if (fontSpec.face == parent.face)
        return font;
    if (const FaceSettings* p = settingsOf(parent.face); p && (p->stretch != 100 || p->capitals)) {
        // Set to what they are, so that they count as the font's own and are not inherited.
        font.setStretch(font.stretch());
        font.setCapitalization(font.capitalization());
    }
    return font;
}

}  // namespace tabulon
