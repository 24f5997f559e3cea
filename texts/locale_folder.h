// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace tumsvaldis {

// Where a program finds the compiled catalogues: the build tree keeps them in a folder of its own,
// an installed game in the locale folder of the prefix it is installed in.
struct LocalePlaces {
    std::filesystem::path buildTree;
    std::filesystem::path buildLocale;
    // From the folder the installed programs are in.
    std::filesystem::path installedFromProgram;
};

// The locale folder of a program in this folder: the build tree's when it runs from there.
std::filesystem::path LocaleFolderFor(const std::filesystem::path& programFolder, const LocalePlaces& places);

// The locale folder of the program running now, as this build places it; empty when the program
// cannot find itself.
std::filesystem::path ProgramLocaleFolder();

} // namespace tumsvaldis
