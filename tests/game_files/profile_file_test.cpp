// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profile_file.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace tumsvaldis {
namespace {

using Lines = std::vector<std::string>;

// Checks how the profile is read from and written to User.dat in a temporary folder, through a
// real DirectoryStore. Reading gives a plain list of up to three lines, so the cases also fix its
// length for short files; the write tests check that the three fields come back in their places.
struct ReadCase {
    std::string label;
    std::string bytes;
    // Not filled up to three: a file of two lines gives two texts.
    Lines lines;
};

void PrintTo(const ReadCase& testCase, std::ostream* out) { *out << testCase.label; }

class ProfileFileRead : public testing::TemporaryFolder, public ::testing::WithParamInterface<ReadCase> { };

TEST_P(ProfileFileRead, TakesUpToThreeLines)
{
    WriteRaw("User.dat", GetParam().bytes);
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(ReadProfileLines(files), GetParam().lines);
}

// A lone line end gives one empty text, while an empty file gives no texts at all. An empty line
// in the middle keeps its place, so "c" stays third. Of the 1000 letters only the line bound is
// kept, and "1" still follows as the second line.
INSTANTIATE_TEST_SUITE_P(Files, ProfileFileRead,
    ::testing::Values(ReadCase {"Full", "J\xE2nis\r\n17\r\nZvirbulis\r\n", {"Jānis", "17", "Zvirbulis"}},
        ReadCase {"FourLines", "a\r\nb\r\nc\r\nd\r\n", {"a", "b", "c"}},
        ReadCase {"TwoLinesLfOnly", "a\nb\n", {"a", "b"}}, ReadCase {"CrOnly", "a\rb\rc\r", {"a", "b", "c"}},
        ReadCase {"EmptyMiddleLine", "a\r\n\r\nc", {"a", "", "c"}}, ReadCase {"OneEmptyLine", "\r\n", {""}},
        ReadCase {"LongNameIsCut", std::string(1000, 'v') + "\r\n1\r\nk\r\n",
            {std::string(kProfileBounds.lineBytes, 'v'), "1", "k"}},
        ReadCase {"Empty", "", {}}),
    [](const auto& info) { return info.param.label; });

using ProfileFile = testing::TemporaryFolder;

// The empty second field must be written as an empty line, or the third text would move up into
// its place.
TEST_F(ProfileFile, RoundTripsEmptyAndLatvianTexts)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_EQ(WriteProfile(files, {"Ļena Ķirse", "", "Čūska"}), SaveResult::Saved);
    EXPECT_EQ(ReadProfileLines(files), (Lines {"Ļena Ķirse", "", "Čūska"}));
}

TEST_F(ProfileFile, LineBreaksInAFieldDoNotAddLines)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    // Breaks are dropped inside a field and at its ends. If they were kept, the first three lines
    // would read "An", "na" and "3".
    ASSERT_EQ(WriteProfile(files, {"An\nna", "3\r\n0", "\rAnnele\n"}), SaveResult::Saved);
    EXPECT_EQ(ReadRaw("User.dat"), "Anna\r\n30\r\nAnnele\r\n");
    EXPECT_EQ(ReadProfileLines(files), (Lines {"Anna", "30", "Annele"}));
}

} // namespace
} // namespace tumsvaldis
