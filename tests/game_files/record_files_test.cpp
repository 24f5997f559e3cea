// SPDX-License-Identifier: GPL-3.0-or-later
// What the leader record (Top.dat) and the profile (User.dat) share: the names they are read and
// written under, and what a missing file or a folder of old spellings gives.
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "mock_file_store.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

using ::testing::ByMove;
using testing::MockFileStore;
using ::testing::Return;
using Lines = std::vector<std::string>;

// The leader record as lines: none when there is no record.
Lines ReadLeaderLines(FileStore& files)
{
    const auto record = ReadLeaderFile(files).record;
    return record ? Lines {record->boss, record->punkti} : Lines {};
}

SaveResult WriteLeaderLines(FileStore& files, const Lines& lines)
{
    return WriteLeaderFile(files, {lines.at(0), lines.at(1)});
}

SaveResult WriteProfileLines(FileStore& files, const Lines& lines)
{
    return WriteProfile(files, {lines.at(0), lines.at(1), lines.at(2)});
}

// One record file seen as its lines: the spellings of its name, and a record with the exact bytes
// it is written as.
struct RecordFile {
    std::string label;
    std::string readName;
    std::string writeName;
    std::string upperCaseName;
    Lines (*read)(FileStore&);
    SaveResult (*write)(FileStore&, const Lines&);
    Lines record;
    std::string bytes;
};

void PrintTo(const RecordFile& file, std::ostream* out) { *out << file.label; }

class RecordFiles : public testing::TemporaryFolder, public ::testing::WithParamInterface<RecordFile> { };

TEST_P(RecordFiles, AreReadUnderTheLowerCaseName)
{
    MockFileStore files;
    EXPECT_CALL(files, OpenForReading(GetParam().readName))
        .WillOnce(Return(ByMove(OpenedFile {
            {FileCondition::Readable, {}}, std::make_unique<std::istringstream>(GetParam().bytes)})));
    EXPECT_EQ(GetParam().read(files), GetParam().record);
}

TEST_P(RecordFiles, AreWrittenAsExactBytesUnderTheCapitalisedName)
{
    MockFileStore files;
    EXPECT_CALL(files, Replace(GetParam().writeName, GetParam().bytes, ::testing::_))
        .WillOnce(Return(SaveResult::Saved));
    EXPECT_EQ(GetParam().write(files, GetParam().record), SaveResult::Saved);
}

TEST_P(RecordFiles, AMissingFileHasNoLines)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(GetParam().read(files), Lines {});
}

TEST_P(RecordFiles, WhatIsWrittenIsReadBackWhateverSpellingsLieInTheFolder)
{
    for (const std::string& spelling :
        {GetParam().readName, GetParam().upperCaseName, GetParam().writeName}) {
        WriteRaw(spelling, spelling + "\r\n1\r\nS\r\n");
    }
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_NE(GetParam().read(files), GetParam().record);

    ASSERT_EQ(GetParam().write(files, GetParam().record), SaveResult::Saved);
    EXPECT_EQ(GetParam().read(files), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(Files, RecordFiles,
    ::testing::Values(RecordFile {"Leader", "top.dat", "Top.dat", "TOP.DAT", ReadLeaderLines,
                          WriteLeaderLines, {"Rekordu nav!", "0"}, "Rekordu nav!\r\n0\r\n"},
        RecordFile {"Profile", "user.dat", "User.dat", "USER.DAT", ReadProfileLines, WriteProfileLines,
            {"Jānis", "17", "Špics"}, "J\xE2nis\r\n17\r\n\xD0pics\r\n"}),
    [](const auto& info) { return info.param.label; });

} // namespace
} // namespace tumsvaldis
