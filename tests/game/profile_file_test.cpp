/*
 * Tests reading and writing the player's profile as three lines of Windows-1257 text. Reading
 * returns the lines found, at most three, and leaves it to the caller to deal with fewer; a
 * missing file and an empty one both give none. The in-memory store carries the tests of content,
 * and the mock store checks the exact names and bytes.
 */
#include "game/profile_file.h"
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
using Lines = std::vector<std::string>;

// Shares its name with a struct in the leader record tests; the unnamed namespace keeps the two
// apart when both are linked into one program.
struct ReadCase {
    std::string label;
    std::string bytes;
    Lines lines;
};

void PrintTo(const ReadCase& testCase, std::ostream* out) { *out << testCase.label; }

class ProfileFileRead : public ::testing::TestWithParam<ReadCase> { };

TEST_P(ProfileFileRead, TakesUpToThreeLines)
{
    testing::MemoryStore files;
    files.files["user.dat"] = GetParam().bytes;
    EXPECT_EQ(ReadProfileLines(files), GetParam().lines);
}

// An empty line counts as a line: a lone line end gives one empty text, an empty file gives none,
// and an empty middle line keeps the third text in third place.
INSTANTIATE_TEST_SUITE_P(Files, ProfileFileRead,
    ::testing::Values(ReadCase {"Full", "J\xE2nis\r\n17\r\nZvirbulis\r\n", {"Jānis", "17", "Zvirbulis"}},
        ReadCase {"FourLines", "a\r\nb\r\nc\r\nd\r\n", {"a", "b", "c"}},
        ReadCase {"TwoLinesLfOnly", "a\nb\n", {"a", "b"}}, ReadCase {"CrOnly", "a\rb\rc\r", {"a", "b", "c"}},
        ReadCase {"EmptyMiddleLine", "a\r\n\r\nc", {"a", "", "c"}}, ReadCase {"OneEmptyLine", "\r\n", {""}},
        ReadCase {"Empty", "", {}}),
    [](const auto& info) { return info.param.label; });

TEST(ProfileFile, MissingFileHasNoLines)
{
    testing::MemoryStore files;
    EXPECT_EQ(ReadProfileLines(files), Lines {});
}

TEST(ProfileFile, ReadsTheLowerCaseName)
{
    MockFileStore files;
    EXPECT_CALL(files, OpenForReading("user.dat"))
        .WillOnce(Return(ByMove(std::make_unique<std::istringstream>("a\r\nb\r\nc\r\n"))));
    EXPECT_EQ(ReadProfileLines(files), (Lines {"a", "b", "c"}));
}

TEST(ProfileFile, WritesExactBytesUnderTheCapitalisedName)
{
    MockFileStore files;
    // A hex escape takes in every hex digit that follows it. These work because "n" and "p" are
    // none; a letter from a to f would need the string split there.
    EXPECT_CALL(files, Replace("User.dat", "J\xE2nis\r\n17\r\n\xD0pics\r\n")).WillOnce(Return(true));
    EXPECT_TRUE(WriteProfile(files, {"Jānis", "17", "Špics"}));
}

TEST(ProfileFile, ReportsAFailedWrite)
{
    testing::MemoryStore files;
    files.writesFail = true;
    EXPECT_FALSE(WriteProfile(files, {"a", "b", "c"}));
    // A failed first write must not leave an empty file behind.
    EXPECT_TRUE(files.files.empty());
}

TEST(ProfileFile, RoundTripsEmptyAndLatvianTexts)
{
    testing::MemoryStore files;
    ASSERT_TRUE(WriteProfile(files, {"Ļena Ķirse", "", "Čūska"}));
    EXPECT_EQ(ReadProfileLines(files), (Lines {"Ļena Ķirse", "", "Čūska"}));
}

} // namespace
} // namespace tumsvaldis
