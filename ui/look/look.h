// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sizes, fonts and placement shared by the game's windows.

#include "common/twips.h"

#include <QFont>
#include <QPoint>
#include <QRect>

class QWidget;

namespace tumsvaldis::ui {

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

// The game's only typeface, at a pixel size so the layout holds at any screen resolution:
// 8.25, 9.75, 12, 14.25, 15.75 and 20.25 points at 96 dots per inch.
enum class TextSize { Small = 11, Normal = 13, Medium = 16, Large = 19, Larger = 21, Huge = 27 };

// Bold, as nearly all the game's text is.
QFont GameFont(TextSize size, bool italic = false);
// The same for controls whose texts are Windows-1257 letters only (the game's own texts and what its
// files hold), all of which the typeface holds: it takes no glyphs from fallback fonts, so Qt does not
// ask fontconfig for a list of them for every size and style. Text from elsewhere (a help page, the
// history's UTF-8 names) keeps GameFont's fallbacks.
QFont Cp1257GameFont(TextSize size, bool italic = false);
QFont RegularGameFont(TextSize size);

// A small title bar with only the close box, and no place in the task bar.
constexpr Qt::WindowFlags kToolWindow
    = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Windows are painted in the system's button-face colour.
void UseButtonFace(QWidget& window);

// Draws the focus from the moment the window appears: Qt otherwise shows it only once the player has
// pressed Tab, and a keyboard player would not know where the first key goes.
void ShowFocusAtOnce(QWidget& window);

// Moves a window so that it stands centred on its owner, or on the screen when it has none.
void CentreOn(QWidget& window, const QWidget* owner);

} // namespace tumsvaldis::ui
