// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/language.h"

namespace tumsvaldis::ui {

// Qt's own texts (the text boxes' context menu, the buttons of standard dialogs) in this language
// through Qt's translation, as every other text of the game, whatever the desktop's language. False
// when the translation is not installed; the texts then stay in English.
bool InstallQtTranslation(const Language& language);

// Qt's own texts in the game's language: English as Qt has them, any other through its translation.
void InstallQtTexts(const Language& language);

} // namespace tumsvaldis::ui
