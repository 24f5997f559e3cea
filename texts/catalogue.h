// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tumsvaldis {

// The game's texts are looked up in one message catalogue (GNU gettext, domain "tumsvaldis"); the
// Latvian text itself is the key, and what a text without a translation shows.

// The text in the player's language, as UTF-8 whatever the locale's character set.
std::string Tr(std::string_view text);

// Marks a text of a table for the catalogue; it is looked up with Tr where it is shown.
constexpr const char* N_(const char* text) { return text; }

// Looks the texts up in the compiled catalogues of this locale folder (<folder>/<language>/
// LC_MESSAGES/tumsvaldis.mo), from the locale set by setlocale. Without a folder they are looked up
// in the system's.
void OpenCatalogue(const std::filesystem::path& folder);

} // namespace tumsvaldis
