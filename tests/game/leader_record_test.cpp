/*
 * Tests reading and writing the leader record as a two-line Windows-1257 text file. The in-memory
 * store serves the tests of content, where a file is put in place and read back, while the mock
 * store pins down the exact name and bytes passed to it. Reading takes CR, LF or CR LF as a line
 * end and gives no record for fewer than two lines; writing ends both lines with CR LF.
 */
#include "game/leader_record.h"
#include "tests/game/memory_store.h"
#include "tests/game/mock_file_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace tumsvaldis {
namespace {

using ::testing::ByMove;
using testing::MockFileStore;
using ::testing::Return;

struct ReadCase {
    // Also becomes part of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string label;
    std::string bytes;
    std::optional<LeaderRecord> record;
};

// Googletest finds this by the type of its argument and prints the label of a failing case instead
// of the raw bytes of the struct.
void PrintTo(const ReadCase& testCase, std::ostream* out) { *out << testCase.label; }

class LeaderFileRead : public ::testing::TestWithParam<ReadCase> { };

TEST_P(LeaderFileRead, TakesTheFirstTwoLines)
{
    testing::MemoryStore files;
    files.files["top.dat"] = GetParam().bytes;
    EXPECT_EQ(ReadLeaderFile(files), GetParam().record);
}

// What counts is the number of lines, not their content: two empty lines are a record of two empty
// texts, while "Boss" with a line end is still one line and no record.
INSTANTIATE_TEST_SUITE_P(Files, LeaderFileRead,
    ::testing::Values(ReadCase {"CrLf", "Boss\r\n500\r\n", LeaderRecord {"Boss", "500"}},
        ReadCase {"LfOnly", "Boss\n500\n", LeaderRecord {"Boss", "500"}},
        ReadCase {"CrOnly", "Boss\r500\r", LeaderRecord {"Boss", "500"}},
        ReadCase {"NoFinalLineEnd", "Boss\r\n500", LeaderRecord {"Boss", "500"}},
        ReadCase {"ThreeLines", "Boss\r\n500\r\nextra\r\n", LeaderRecord {"Boss", "500"}},
        ReadCase {"TwoEmptyLines", "\r\n\r\n", LeaderRecord {"", ""}},
        ReadCase {"Windows1257", "\xCD\xE7ni\xF2\xF0\r\n7\r\n", LeaderRecord {"Ķēniņš", "7"}},
        ReadCase {"OneLine", "Boss\r\n", std::nullopt}, ReadCase {"Empty", "", std::nullopt}),
    [](const auto& info) { return info.param.label; });

TEST(LeaderFile, MissingFileHasNoRecord)
{
    testing::MemoryStore files;
    EXPECT_EQ(ReadLeaderFile(files), std::nullopt);
}

TEST(LeaderFile, ReadsTheLowerCaseName)
{
    MockFileStore files;
    // ByMove is needed because a unique_ptr cannot be copied; it can be handed out once, which
    // WillOnce matches.
    EXPECT_CALL(files, OpenForReading("top.dat"))
        .WillOnce(Return(ByMove(std::make_unique<std::istringstream>("Boss\r\n9\r\n"))));
    EXPECT_EQ(ReadLeaderFile(files), (LeaderRecord {"Boss", "9"}));
}

TEST(LeaderFile, WritesExactBytesUnderTheCapitalisedName)
{
    MockFileStore files;
    EXPECT_CALL(files, Replace("Top.dat", "Rekordu nav!\r\n0\r\n")).WillOnce(Return(true));
    EXPECT_TRUE(WriteLeaderFile(files, {"Rekordu nav!", "0"}));
}

TEST(LeaderFile, ReportsAFailedWrite)
{
    testing::MemoryStore files;
    files.files["top.dat"] = "Old\r\n1\r\n";
    files.writesFail = true;
    EXPECT_FALSE(WriteLeaderFile(files, {"New", "2"}));
    // The failed write must leave the old record whole, not emptied or half replaced.
    EXPECT_EQ(ReadLeaderFile(files), (LeaderRecord {"Old", "1"}));
}

TEST(LeaderFile, RoundTripsLatvianLetters)
{
    testing::MemoryStore files;
    // The points are text, so the spaces in "1 250 000" must survive as well.
    const LeaderRecord record {"Ģirts Ūsiņš-Žigurs", "1 250 000"};
    ASSERT_TRUE(WriteLeaderFile(files, record));
    EXPECT_EQ(files.files["top.dat"], "\xCCirts \xDBsi\xF2\xF0-\xDEigurs\r\n1 250 000\r\n");
    EXPECT_EQ(ReadLeaderFile(files), record);
}

} // namespace
} // namespace tumsvaldis
