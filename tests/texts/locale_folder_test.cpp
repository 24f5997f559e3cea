// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/locale_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tumsvaldis {
namespace {

// Tests which folder of catalogues belongs to a program, given the folder it runs from. A program
// at or below the first path gets the second one; elsewhere the third, a relative path, is
// resolved from the program's own folder. The last test asks the same for the running test program
// itself.
const LocalePlaces kPlaces {"/work/game/build/test", "/work/game/build/test/locale", "../../share/locale"};

struct FolderCase {
    const char* name;
    const char* programFolder;
    LocalePlaces places;
    const char* expected;
};

void PrintTo(const FolderCase& param, std::ostream* out) { *out << param.name; }

class LocaleFolderTest : public ::testing::TestWithParam<FolderCase> { };

TEST_P(LocaleFolderTest, FindsTheCataloguesOfTheProgram)
{
    EXPECT_EQ(LocaleFolderFor(GetParam().programFolder, GetParam().places), GetParam().expected);
}

// From /usr/libexec/tumsvaldis, "../../share/locale" climbs two folders to /usr and gives
// /usr/share/locale. "test-other" begins with the same letters as the build tree's "test", so
// paths must be compared by whole components, not as text. With an empty build tree no program
// counts as inside it.
INSTANTIATE_TEST_SUITE_P(Programs, LocaleFolderTest,
    ::testing::Values(FolderCase {"InTheBuildTree", "/work/game/build/test/terminal", kPlaces,
                          "/work/game/build/test/locale"},
        FolderCase {
            "DeepInTheBuildTree", "/work/game/build/test/a/b/../ui", kPlaces, "/work/game/build/test/locale"},
        FolderCase {"AtTheBuildTreesTop", "/work/game/build/test", kPlaces, "/work/game/build/test/locale"},
        FolderCase {"Installed", "/usr/libexec/tumsvaldis", kPlaces, "/usr/share/locale"},
        FolderCase {"InstalledUnderAnotherPrefix", "/opt/games/libexec/tumsvaldis", kPlaces,
            "/opt/games/share/locale"},
        FolderCase {
            "BesideTheBuildTree", "/work/game/build/test-other/ui", kPlaces, "/work/game/build/share/locale"},
        FolderCase {"AboveTheBuildTree", "/work/game/build", kPlaces, "/work/share/locale"},
        FolderCase {"NoBuildTree", "/usr/libexec/tumsvaldis", {{}, "/locale", "../../share/locale"},
            "/usr/share/locale"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds only while the test program lies in the build tree; a copy run from elsewhere would get
// the relative folder.
TEST(ProgramLocaleFolder, IsTheBuildTreesForATestRunFromThere)
{
    EXPECT_EQ(ProgramLocaleFolder(), std::filesystem::path(TUMSVALDIS_BUILD_LOCALE));
}

} // namespace
} // namespace tumsvaldis
