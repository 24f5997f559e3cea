// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumsvaldis {

// A language the game speaks, by its code: "lv", Latvian, its own, whose texts are the catalogue's
// keys, or that of one of the catalogue's translations ("en" for English, from po/en.po).
using Language = std::string;

// The locale variables a language is chosen by, as the environment holds them (empty when unset).
struct LocaleVariables {
    std::string language; // LANGUAGE: a list of languages, by preference, split by colons
    std::string all; // LC_ALL
    std::string messages; // LC_MESSAGES
    std::string lang; // LANG
};

// The game's language for these variables, chosen as gettext chooses a catalogue: the first
// language of LANGUAGE that the game speaks when LANGUAGE is set, else the language of the messages
// locale (the first set of LC_ALL, LC_MESSAGES and LANG). Latvian when none of them is a language the
// game speaks, for C and POSIX too. Unlike gettext, LANGUAGE counts in the C locale as well.
Language ChooseLanguage(const LocaleVariables& variables);

LocaleVariables EnvironmentLocaleVariables();

// Makes the catalogue give this language's texts in the locale that setlocale set, the C locale
// too, where gettext would otherwise read no LANGUAGE; the programs this one starts speak it too.
void SpeakLanguage(const Language& language);

// Chooses the player's language from the environment and speaks it; call after setlocale.
Language SpeakPlayersLanguage();

} // namespace tumsvaldis
