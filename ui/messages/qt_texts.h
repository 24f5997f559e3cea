// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/language.h"

namespace tumsvaldis::ui {

// Qt's own texts (the text boxes' context menu, the buttons of standard dialogs) in Latvian, as
// every other text of the game, whatever the desktop's language. False when the translation is
// not installed; the texts then stay in English.
bool InstallQtLatvian();

// Qt's own texts in the game's language: Latvian through Qt's translation, English as Qt has them.
void InstallQtTexts(Language language);

} // namespace tumsvaldis::ui
