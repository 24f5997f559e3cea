#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace tumsvaldis::ui {

// The player's card: a 252 x 396 notepad sheet with 5 binding slots.
QImage PlayerCardPicture();

// The offers panel: a 423 x 510 notepad sheet with 8 binding slots.
QImage OfferPanelPicture();

// 16 x 16: a figure in a fedora, on a transparent ground.
QIcon WindowIcon();

// A black-and-white pointing hand in a 32 x 32 cursor; the hot spot is the fingertip, (4, 0).
QCursor HandCursor();

} // namespace tumsvaldis::ui
