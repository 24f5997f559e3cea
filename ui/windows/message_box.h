#pragma once

#include "game/shell.h"

#include <QString>

class QWidget;

namespace tumsvaldis::ui {

// Modal message boxes with the game's own buttons: "Labi" for OK, "&Jā" and "&Nē" for Yes and No.
void TellPlayer(QWidget* parent, MessageIcon icon, const QString& text, const QString& title);
bool AskPlayer(QWidget* parent, const QString& text, const QString& title);
// Tells a player who started the game again that it already plays in this folder.
void TellGameRunsHere();

} // namespace tumsvaldis::ui
