// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell.h"

#include <QString>

class QWidget;

namespace tumsvaldis::ui {

// Modal message boxes with the game's own buttons: "Labi" for OK, "&Jā" and "&Nē" for Yes and No.
void TellPlayer(QWidget* parent, MessageIcon icon, const QString& text, const QString& title);
bool AskPlayer(QWidget* parent, const QString& text, const QString& title);

// From now on nobody answers: every box waiting for the player is answered, a message as OK and a
// question as No, and later ones are not shown but written to stderr and answered so at once.
void AnswerMessagesUnattended();
// Whether a box still waits, or has been answered but its caller not yet told.
bool MessageWaiting();

} // namespace tumsvaldis::ui
