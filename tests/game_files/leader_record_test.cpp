// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/leader_record.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace tumsvaldis {
namespace {

// Checks how the leader record is read from and written to Top.dat in a temporary folder, through
// a real DirectoryStore. The parameterised cases put raw bytes on disk and compare the record read
// from them; the other tests write a record, look at its exact bytes and read it back.
struct ReadCase {
    std::string label;
    std::string bytes;
    // Empty when the file has fewer than two lines, which is not the same as a record of two empty
    // texts.
    std::optional<LeaderRecord> record;
};

void PrintTo(const ReadCase& testCase, std::ostream* out) { *out << testCase.label; }

// GoogleTest's TestWithParam would bring in a second Test base beside the folder fixture, so only
// the parameter interface is added. Without the leading colons, testing means this project's own
// namespace.
class LeaderFileRead : public testing::TemporaryFolder, public ::testing::WithParamInterface<ReadCase> { };

TEST_P(LeaderFileRead, TakesTheFirstTwoLines)
{
    WriteRaw("Top.dat", GetParam().bytes);
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(ReadLeaderFile(files).record, GetParam().record);
}

// CR LF must count as one line end, or "500" would become the third line. The 5000 letters are cut
// to the line bound and the rest of that line is skipped, so "7" is still the second field.
INSTANTIATE_TEST_SUITE_P(Files, LeaderFileRead,
    ::testing::Values(ReadCase {"CrLf", "Boss\r\n500\r\n", LeaderRecord {"Boss", "500"}},
        ReadCase {"LfOnly", "Boss\n500\n", LeaderRecord {"Boss", "500"}},
        ReadCase {"CrOnly", "Boss\r500\r", LeaderRecord {"Boss", "500"}},
        ReadCase {"NoFinalLineEnd", "Boss\r\n500", LeaderRecord {"Boss", "500"}},
        ReadCase {"ThreeLines", "Boss\r\n500\r\nextra\r\n", LeaderRecord {"Boss", "500"}},
        ReadCase {"TwoEmptyLines", "\r\n\r\n", LeaderRecord {"", ""}},
        ReadCase {"Windows1257", "\xCD\xE7ni\xF2\xF0\r\n7\r\n", LeaderRecord {"Ķēniņš", "7"}},
        ReadCase {"LongNicknameIsCut", std::string(5000, 'N') + "\r\n7\r\n",
            LeaderRecord {std::string(kLeaderBounds.lineBytes, 'N'), "7"}},
        ReadCase {"OneLine", "Boss\r\n", std::nullopt}, ReadCase {"Empty", "", std::nullopt}),
    [](const auto& info) { return info.param.label; });

using LeaderFile = testing::TemporaryFolder;

TEST_F(LeaderFile, RoundTripsLatvianLetters)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    const LeaderRecord record {"Ģirts Ūsiņš-Žigurs", "1 250 000"};
    ASSERT_EQ(WriteLeaderFile(files, record), SaveResult::Saved);
    // Looking at the bytes shows that each Latvian letter is stored as one byte, which reading
    // back alone would not prove.
    EXPECT_EQ(ReadRaw("Top.dat"), "\xCCirts \xDBsi\xF2\xF0-\xDEigurs\r\n1 250 000\r\n");
    EXPECT_EQ(ReadLeaderFile(files).record, record);
}

TEST_F(LeaderFile, LineBreaksInAFieldDoNotSplitTheRecord)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    // If the breaks were kept, "Bo" and "ss" would be read back as the two fields.
    ASSERT_EQ(WriteLeaderFile(files, {"Bo\r\nss", "1\n2\r"}), SaveResult::Saved);
    EXPECT_EQ(ReadRaw("Top.dat"), "Boss\r\n12\r\n");
    EXPECT_EQ(ReadLeaderFile(files).record, (LeaderRecord {"Boss", "12"}));
}

} // namespace
} // namespace tumsvaldis
