// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"

#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <libintl.h>
#include <string>
#include <string_view>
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

// Hashes a text the same whether it is held as a string or only viewed, so that a lookup needs
// no copy of the text.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

// The texts looked up so far, for the language they were looked up in: a lookup costs a few
// thousand instructions, and a move speaks and shows the same few dozen texts every time.
struct Remembered {
    // What gettext chooses the language by: the LANGUAGE variable and the locale of the messages.
    std::string language;
    std::string messages;
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> texts;

    // Forgets the texts when the language choice has changed since they were looked up.
    void FollowLanguageChoice()
    {
        const char* nowLanguage = std::getenv("LANGUAGE");
        const char* nowMessages = std::setlocale(LC_MESSAGES, nullptr);
        const std::string_view languageNow = nowLanguage == nullptr ? "" : nowLanguage;
        const std::string_view messagesNow = nowMessages == nullptr ? "" : nowMessages;
        if (languageNow != language || messagesNow != messages) {
            texts.clear();
            language = languageNow;
            messages = messagesNow;
        }
    }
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
    remembered.FollowLanguageChoice();
    const auto known = remembered.texts.find(text);
    if (known != remembered.texts.end()) {
        return known->second;
    }
    std::string key(text);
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
