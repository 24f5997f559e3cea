// SPDX-License-Identifier: GPL-3.0-or-later
// Another user's files and links in a folder both can write: the game never reads them as the
// player's record, never replaces the player's files through them, and never removes them.
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tumsvaldis {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kStranger = 65534;
constexpr const char* kPrecious = "Mana dienasgrāmata\r\nneaiztikt\r\n";

std::string Content(OpenedFile file)
{
    return file.stream ? std::string(std::istreambuf_iterator<char>(*file.stream), {}) : "";
}

// A game folder and, beside it, a folder with a precious file of the player's own.
class StrangersFiles : public testing::TemporaryFolder {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "making files of another user needs the superuser";
        }
        TemporaryFolder::SetUp();
        fs::create_directory(Game());
        fs::create_directory(folder_ / "home");
        WriteRaw("home/precious.txt", kPrecious);
    }

    fs::path Game() const { return folder_ / "game"; }
    fs::path Precious() const { return folder_ / "home" / "precious.txt"; }

    void StrangerLink(const fs::path& target, const std::string& name) const
    {
        fs::create_symlink(target, Game() / name);
        ASSERT_EQ(::lchown((Game() / name).c_str(), kStranger, kStranger), 0);
    }

    void StrangerFile(const std::string& name, const std::string& bytes) const
    {
        WriteRaw("game/" + name, bytes);
        ASSERT_EQ(::chown((Game() / name).c_str(), kStranger, kStranger), 0);
    }
};

struct LinkRuleCase {
    std::string label;
    mode_t folderMode;
    bool strangersLink;
    bool followed;
};

void PrintTo(const LinkRuleCase& testCase, std::ostream* out) { *out << testCase.label; }

class LinkRule : public StrangersFiles, public ::testing::WithParamInterface<LinkRuleCase> { };

// A link to the player's own file is followed only when it is the player's and no one else can
// have put it there.
TEST_P(LinkRule, FollowsOnlyALinkNoOneElseCanReplace)
{
    if (GetParam().strangersLink) {
        StrangerLink(Precious(), "Top.dat");
    } else {
        fs::create_symlink(Precious(), Game() / "Top.dat");
    }
    ASSERT_EQ(::chmod(Game().c_str(), GetParam().folderMode), 0);
    DirectoryStore store(Game(), WrittenDataFiles());

    const OpenedFile read = store.OpenForReading("top.dat");
    store.Replace("Top.dat", "Jaunais\r\n9\r\n", std::nullopt);

    if (GetParam().followed) {
        EXPECT_EQ(Content(store.OpenForReading("top.dat")), "Jaunais\r\n9\r\n");
        EXPECT_EQ(ReadRaw("home/precious.txt"), "Jaunais\r\n9\r\n");
    } else {
        EXPECT_EQ(read.seen.condition, FileCondition::Missing);
        EXPECT_EQ(ReadRaw("home/precious.txt"), kPrecious);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, LinkRule,
    ::testing::Values(LinkRuleCase {"OwnLinkInAPrivateFolder", 0700, false, true},
        LinkRuleCase {"OwnLinkInAStickyFolder", 01777, false, true},
        LinkRuleCase {"OwnLinkInAFolderAnyoneMayWrite", 0777, false, false},
        LinkRuleCase {"OwnLinkInAFolderTheGroupMayWrite", 0770, false, false},
        LinkRuleCase {"StrangersLinkInAStickyFolder", 01777, true, false},
        LinkRuleCase {"StrangersLinkInAPrivateFolder", 0700, true, false}),
    [](const auto& info) { return info.param.label; });

// The player's link leads on through a shared sticky folder, where the next link may be a
// stranger's, to the player's precious file: every link of the chain must pass the rule.
struct ChainCase {
    std::string label;
    std::string file;
    bool strangersLink;
    // The stranger's link leads to the folder that holds the precious file, not to the file.
    bool throughAFolder;
};

void PrintTo(const ChainCase& testCase, std::ostream* out) { *out << testCase.label; }

class LinkChain : public StrangersFiles, public ::testing::WithParamInterface<ChainCase> {
protected:
    fs::path Shared() const { return folder_ / "shared"; }

    // Links the game's file to the precious one through a link in the shared folder.
    void MakeChain() const
    {
        fs::create_directory(Shared());
        ASSERT_EQ(::chmod(Shared().c_str(), 01777), 0);
        const bool throughAFolder = GetParam().throughAFolder;
        const fs::path hop = Shared() / (throughAFolder ? "dir" : "tv-history");
        fs::create_symlink(throughAFolder ? Precious().parent_path() : Precious(), hop);
        if (GetParam().strangersLink) {
            ASSERT_EQ(::lchown(hop.c_str(), kStranger, kStranger), 0);
        }
        fs::create_symlink(throughAFolder ? hop / Precious().filename() : hop, Game() / GetParam().file);
    }
};

TEST_P(LinkChain, IsFollowedOnlyWhenEveryLinkPasses)
{
    MakeChain();
    DirectoryStore store(Game(), WrittenDataFiles());
    const std::string written = "Jaunais\r\n9\r\n";

    OpenedFile read = store.OpenForReading(GetParam().file);
    const FileCondition condition = read.seen.condition;
    const std::string readBytes = Content(std::move(read));
    EXPECT_EQ(store.Replace(GetParam().file, written, std::nullopt), SaveResult::Saved);

    if (GetParam().strangersLink) {
        EXPECT_EQ(condition, FileCondition::Missing);
        EXPECT_EQ(ReadRaw("home/precious.txt"), kPrecious);
        EXPECT_FALSE(fs::is_symlink(Game() / GetParam().file));
        EXPECT_EQ(ReadRaw("game/" + GetParam().file), written);
    } else {
        EXPECT_EQ(readBytes, kPrecious);
        EXPECT_EQ(ReadRaw("home/precious.txt"), written);
        EXPECT_TRUE(fs::is_symlink(Game() / GetParam().file));
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, LinkChain,
    ::testing::Values(ChainCase {"StrangersLinkBeforeTheRecord", "Top.dat", true, false},
        ChainCase {"StrangersLinkBeforeTheProfile", "User.dat", true, false},
        ChainCase {"StrangersLinkBeforeTheHistory", "Vesture.csv", true, false},
        ChainCase {"StrangersFolderLinkBeforeTheRecord", "Top.dat", true, true},
        ChainCase {"StrangersFolderLinkBeforeTheHistory", "Vesture.csv", true, true},
        ChainCase {"PlayersOwnLinksToTheHistory", "Vesture.csv", false, false},
        ChainCase {"PlayersOwnFolderLinkToTheProfile", "User.dat", false, true}),
    [](const auto& info) { return info.param.label; });

// Where a stranger's entry has the very name the player's file would take, as in a folder anyone
// may write that is not sticky, the save fails and says why, and the stranger's entry stays.
struct StrangersEntryCase {
    std::string label;
    std::string file;
    mode_t folderMode;
    bool link;
};

void PrintTo(const StrangersEntryCase& testCase, std::ostream* out) { *out << testCase.label; }

class StrangersEntry : public StrangersFiles, public ::testing::WithParamInterface<StrangersEntryCase> { };

TEST_P(StrangersEntry, IsNeverReplaced)
{
    const std::string file = GetParam().file;
    if (GetParam().link) {
        StrangerLink(Precious(), file);
    } else {
        StrangerFile(file, "Svešais\r\n999\r\n");
    }
    ASSERT_EQ(::chmod(Game().c_str(), GetParam().folderMode), 0);
    DirectoryStore store(Game(), WrittenDataFiles());

    EXPECT_EQ(store.OpenForReading(file).seen.condition, FileCondition::Missing);
    EXPECT_EQ(store.Replace(file, "Jaunais\r\n9\r\n", std::nullopt), SaveResult::AnotherUsersEntry);

    struct stat status { };
    ASSERT_EQ(::lstat((Game() / file).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kStranger);
    EXPECT_EQ(GetParam().link ? ReadRaw("home/precious.txt") : ReadRaw("game/" + file),
        GetParam().link ? kPrecious : "Svešais\r\n999\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(Game()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Folders, StrangersEntry,
    ::testing::Values(StrangersEntryCase {"RecordInAFolderAnyoneMayWrite", "Top.dat", 0777, false},
        StrangersEntryCase {"ProfileInAFolderAnyoneMayWrite", "User.dat", 0777, false},
        StrangersEntryCase {"HistoryInAFolderAnyoneMayWrite", "Vesture.csv", 0777, false},
        StrangersEntryCase {"HistoryLinkInAFolderAnyoneMayWrite", "Vesture.csv", 0777, true},
        StrangersEntryCase {"RecordInAStickyFolder", "Top.dat", 01777, false}),
    [](const auto& info) { return info.param.label; });

// A stranger's TOP.DAT sorts before the player's Top.dat, and does not hide it.
TEST_F(StrangersFiles, AStrangersSpellingDoesNotHideThePlayersRecord)
{
    ASSERT_EQ(::chmod(Game().c_str(), 01777), 0);
    WriteRaw("game/Top.dat", "Mans\r\n1\r\n");
    StrangerFile("TOP.DAT", "Svešais\r\n999\r\n");
    StrangerLink(Precious(), "USER.DAT");
    DirectoryStore store(Game(), WrittenDataFiles());

    EXPECT_EQ(Content(store.OpenForReading("top.dat")), "Mans\r\n1\r\n");
    EXPECT_EQ(store.OpenForReading("user.dat").seen.condition, FileCondition::Missing);
    ASSERT_EQ(store.Replace("Top.dat", "Jaunais\r\n9\r\n", std::nullopt), SaveResult::Saved);
    ASSERT_EQ(store.Replace("User.dat", "Anna\r\n30\r\nAnnele\r\n", std::nullopt), SaveResult::Saved);

    EXPECT_EQ(ReadRaw("game/Top.dat"), "Jaunais\r\n9\r\n");
    EXPECT_EQ(ReadRaw("game/TOP.DAT"), "Svešais\r\n999\r\n");
    EXPECT_EQ(ReadRaw("game/User.dat"), "Anna\r\n30\r\nAnnele\r\n");
    EXPECT_EQ(ReadRaw("home/precious.txt"), kPrecious);
}

// The catalogue, which the game only reads, may be anyone's.
TEST_F(StrangersFiles, AStrangersCatalogueIsRead)
{
    StrangerFile("crime.dat", "Atmarozs\r\n");
    DirectoryStore store(Game(), WrittenDataFiles());
    EXPECT_EQ(Content(store.OpenForReading("crime.dat")), "Atmarozs\r\n");
}

// A stranger's link under the catalogue's name, which no owner filter of the written files drops,
// is not followed, though it leads to a file of the player's own.
TEST_F(StrangersFiles, AStrangersLinkUnderTheCataloguesNameIsNotFollowed)
{
    StrangerLink(Precious(), "crime.dat");
    ASSERT_EQ(::chmod(Game().c_str(), 01777), 0);
    DirectoryStore store(Game(), WrittenDataFiles());
    EXPECT_EQ(store.OpenForReading("crime.dat").seen.condition, FileCondition::Missing);
}

TEST_F(StrangersFiles, AStrangersLeftoverIsNotRemoved)
{
    constexpr int kNoSuchProcess = 999999999;
    const std::string leftover = ".Top.dat." + std::to_string(kNoSuchProcess) + ".0.tmp";
    StrangerFile(leftover, "half of their record");

    const DirectoryStore store(Game(), WrittenDataFiles());

    EXPECT_TRUE(fs::exists(Game() / leftover));
}

// While a stranger swaps their own file and the player's in and out of the record's place, no read
// ever gives the stranger's file as the record.
TEST_F(StrangersFiles, ASwapRaceNeverShowsAStrangersFile)
{
    ASSERT_EQ(::chmod(Game().c_str(), 01777), 0);
    WriteRaw("game/mine", "Mans\r\n1\r\n");
    StrangerFile("theirs", "Svešais\r\n999\r\n");
    ASSERT_EQ(::link((Game() / "mine").c_str(), (Game() / "Top.dat").c_str()), 0);
    std::atomic<bool> stop {false};
    std::atomic<int> swaps {0};
    std::thread swapper([&] {
        for (bool turn = true; !stop; turn = !turn, ++swaps) {
            const fs::path source = Game() / (turn ? "theirs" : "mine");
            const fs::path staged = Game() / "staged";
            if (::link(source.c_str(), staged.c_str()) == 0) {
                std::rename(staged.c_str(), (Game() / "Top.dat").c_str());
                ::unlink(staged.c_str());
            }
        }
    });
    DirectoryStore store(Game(), WrittenDataFiles());
    while (swaps < 2) {
        std::this_thread::yield();
    }
    // At least this many reads, and on until one has found the player's file in its place.
    constexpr int kReads = 2000;
    constexpr int kMostReads = 1'000'000;
    int strangersReads = 0;
    int playersReads = 0;
    for (int read = 0; read < kMostReads && (read < kReads || playersReads == 0); ++read) {
        const std::string content = Content(store.OpenForReading("top.dat"));
        strangersReads += content == "Svešais\r\n999\r\n" ? 1 : 0;
        playersReads += content == "Mans\r\n1\r\n" ? 1 : 0;
    }
    stop = true;
    swapper.join();

    EXPECT_EQ(strangersReads, 0);
    EXPECT_GT(playersReads, 0);
}

} // namespace
} // namespace tumsvaldis
