// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QRect>

class QPainter;

namespace tumsvaldis::ui {

// The pictures and the pointer are drawn for a device pixel ratio: their sizes are in logical
// pixels, and a ratio above 1 gives them as many more device pixels, each drawn, never scaled.

// A notepad sheet filling the area: a black frame, the dark-blue binding band with its slots, and
// squared paper under it, drawn in the painter's logical pixels. Returns the paper's area.
QRect DrawNotepadSheet(QPainter& painter, const QRect& area, int slotCount);

// The player's card: a 252 x 396 notepad sheet with 5 binding slots.
QImage PlayerCardPicture(qreal devicePixelRatio = 1.0);

// The offers panel: a 423 x 510 notepad sheet with 8 binding slots.
QImage OfferPanelPicture(qreal devicePixelRatio = 1.0);

// 16 x 16: a figure in a fedora, on a transparent ground; drawn afresh for every size asked for.
QIcon WindowIcon();

// A black-and-white pointing hand in a 32 x 32 cursor; the hot spot is the fingertip, (4, 0).
QCursor HandCursor(qreal devicePixelRatio);

// The hand for the screen with the highest pixel ratio, drawn once for the application.
QCursor HandCursor();

} // namespace tumsvaldis::ui
