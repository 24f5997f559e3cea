// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/language.h"

#include "texts/spoken_languages.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <optional>
#include <string_view>

namespace tumsvaldis {

namespace {

// The language of a locale or language name: "en" of "en_GB.UTF-8@euro"; nothing when the game
// does not speak it.
std::optional<Language> LanguageNamed(std::string_view name)
{
    const std::string_view code = name.substr(0, name.find_first_of("_.@"));
    if (std::find(kSpokenLanguages.begin(), kSpokenLanguages.end(), code) == kSpokenLanguages.end()) {
        return std::nullopt;
    }
    return Language(code);
}

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

bool IsPlainLocale(const char* name)
{
    return name == nullptr || std::string_view(name) == "C" || std::string_view(name) == "POSIX";
}

} // namespace

Language ChooseLanguage(const LocaleVariables& variables)
{
    if (!variables.language.empty()) {
        std::string_view list = variables.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const auto language = LanguageNamed(list.substr(0, colon))) {
                return *language;
            }
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return Language(kSourceLanguage);
    }
    for (const std::string* locale : {&variables.all, &variables.messages, &variables.lang}) {
        if (!locale->empty()) {
            return LanguageNamed(*locale).value_or(Language(kSourceLanguage));
        }
    }
    return Language(kSourceLanguage);
}

LocaleVariables EnvironmentLocaleVariables()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

void SpeakLanguage(const Language& language)
{
    // The Latvian texts are the keys: a language without a catalogue gives them as they are.
    setenv("LANGUAGE", language.c_str(), 1);
    if (language != kSourceLanguage && IsPlainLocale(std::setlocale(LC_MESSAGES, nullptr))) {
        // gettext reads no LANGUAGE in the C locale; its UTF-8 twin differs only in the character
        // set, and the texts are converted to the terminal's set anyway.
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    // gettext keeps the translations it found for the messages locale, which LANGUAGE is no part
    // of; setting the text domain, even to itself, lets it look them up anew.
    textdomain(textdomain(nullptr));
}

Language SpeakPlayersLanguage()
{
    Language language = ChooseLanguage(EnvironmentLocaleVariables());
    SpeakLanguage(language);
    return language;
}

} // namespace tumsvaldis
