// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_conversions.h"

#include "common/plain_text.h"
#include "common/typefaces.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace tumsvaldis::controls {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The system colours by their index, as the palette's roles closest to them.
constexpr std::array<QPalette::ColorRole, 25> kSystemColours = {
    QPalette::Mid, // scroll bar
    QPalette::Window, // desktop
    QPalette::Highlight, // active caption
    QPalette::Window, // inactive caption
    QPalette::Window, // menu
    QPalette::Base, // window
    QPalette::Shadow, // window frame
    QPalette::WindowText, // menu text
    QPalette::WindowText, // window text
    QPalette::HighlightedText, // caption text
    QPalette::Window, // active border
    QPalette::Window, // inactive border
    QPalette::Dark, // application workspace
    QPalette::Highlight, // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button, // button face
    QPalette::Dark, // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText, // button text
    QPalette::WindowText, // inactive caption text
    QPalette::Light, // button highlight
    QPalette::Shadow, // dark 3-D shadow
    QPalette::Midlight, // 3-D light
    QPalette::ToolTipText, // tooltip text
    QPalette::ToolTipBase, // tooltip background
};

// Faces that may be missing, with the metric-compatible face that stands in for them.
QStringList FacesFor(const std::string& face)
{
    const QString wanted = QString::fromStdString(face);
    if (EqualIgnoringAsciiCase(face, kGameTypeface)) {
        return {wanted, QString::fromLatin1(kGameTypefaceStandIn)};
    }
    return {wanted};
}

} // namespace

QColor ToQColor(OleColour colour, const QPalette& palette)
{
    const auto index = colour & ~kSystemColourFlag;
    if (IsSystemColour(colour)) {
        return index < kSystemColours.size() ? palette.color(kSystemColours.at(index))
                                             : palette.color(QPalette::WindowText);
    }
    return {static_cast<int>(index & 0xFF), static_cast<int>((index >> 8) & 0xFF),
        static_cast<int>((index >> 16) & 0xFF)};
}

QFont ToQFont(const FontSetting& font)
{
    QFont qfont;
    qfont.setFamilies(FacesFor(font.face));
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * kPixelsPerPoint))));
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    return qfont;
}

} // namespace tumsvaldis::controls
