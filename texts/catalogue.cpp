// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <string>
#include <unordered_map>
#include <utility>

namespace tumsvaldis {

namespace {

constexpr const char* kDomain = "tumsvaldis";

// The domain, its translations converted to UTF-8 from whatever set each catalogue is written in.
const char* Domain()
{
    static const char* const domain = [] {
        bind_textdomain_codeset(kDomain, "UTF-8");
        return kDomain;
    }();
    return domain;
}

// What gettext chooses the language by: the LANGUAGE variable and the locale of the messages.
std::string LanguageChoice()
{
    const char* language = std::getenv("LANGUAGE");
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    std::string choice = language == nullptr ? "" : language;
    choice += '\n';
    choice += messages == nullptr ? "" : messages;
    return choice;
}

// The texts looked up so far, for the language they were looked up in: a lookup costs a few
// thousand instructions, and a move speaks and shows the same few dozen texts every time.
struct Remembered {
    std::string choice;
    std::unordered_map<std::string, std::string> texts;
};

Remembered& RememberedTexts()
{
    static Remembered remembered;
    return remembered;
}

} // namespace

std::string Tr(std::string_view text)
{
    // The empty key would find the catalogue's header.
    if (text.empty()) {
        return {};
    }
    Remembered& remembered = RememberedTexts();
    std::string choice = LanguageChoice();
    if (choice != remembered.choice) {
        remembered.texts.clear();
        remembered.choice = std::move(choice);
    }
    std::string key(text);
    const auto known = remembered.texts.find(key);
    if (known != remembered.texts.end()) {
        return known->second;
    }
    std::string translated = dgettext(Domain(), key.c_str());
    remembered.texts.emplace(std::move(key), translated);
    return translated;
}

void OpenCatalogue(const std::filesystem::path& folder)
{
    if (!folder.empty()) {
        bindtextdomain(Domain(), folder.c_str());
    }
    RememberedTexts().texts.clear();
}

} // namespace tumsvaldis
