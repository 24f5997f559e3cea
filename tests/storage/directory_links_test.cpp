// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tumsvaldis {
namespace {

namespace fs = std::filesystem;

// What a link named "Top.dat" in the game folder leads to, made in the folder "elsewhere" beside it.
struct LinkCase {
    // It doubles as the test's name suffix, so it must be unique in the suite and free of spaces
    // and punctuation.
    std::string label;
    // Returns the path the link will point to; it need not create anything there, as the dangling
    // case shows.
    std::function<fs::path(const fs::path& elsewhere)> makeTarget;
    // When true, reads and writes go through the link to its target. When false, a read finds the
    // file missing and a write puts a regular file in place of the link.
    bool followed;
};

void PrintTo(const LinkCase& testCase, std::ostream* out) { *out << testCase.label; }

fs::path RegularFile(const fs::path& elsewhere)
{
    std::ofstream(elsewhere / "shared.dat", std::ios::binary) << "Shared\r\n7\r\n";
    return elsewhere / "shared.dat";
}

// A file of the user "nobody" when this runs as the superuser, else one of the superuser's.
fs::path SomeoneElsesFile(const fs::path& elsewhere)
{
    if (::geteuid() != 0) {
        return "/etc/passwd";
    }
    // The superuser may open a file whoever owns it, so here only the ownership, not a refused
    // open, can make the store leave the link unfollowed.
    const fs::path file = RegularFile(elsewhere);
    constexpr uid_t kNobody = 65534;
    EXPECT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    return file;
}

// A file that cannot be opened gives an empty string, so comparing with non-empty text also
// catches a file that is gone.
std::string Bytes(const fs::path& path)
{
    std::ifstream input(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

class DirectoryStoreLinks : public testing::TemporaryFolder, public ::testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override
    {
        TemporaryFolder::SetUp();
        fs::create_directory(folder_ / "game");
        fs::create_directory(folder_ / "elsewhere");
        // The folder "elsewhere" must exist by now, since the case may write its target into it.
        target_ = GetParam().makeTarget(folder_ / "elsewhere");
        fs::create_symlink(target_, Game() / "Top.dat");
        // The check follows links, so a link to a link still has its bytes kept. It also keeps the
        // fifo from being opened, which would block with no writer at the other end.
        targetBefore_ = fs::is_regular_file(target_) ? Bytes(target_) : "";
    }

    fs::path Game() const { return folder_ / "game"; }

    fs::path target_;
    std::string targetBefore_;
};

TEST_P(DirectoryStoreLinks, ReadAndWriteTreatTheLinkAlike)
{
    DirectoryStore store(Game(), WrittenDataFiles());
    // Opened before the write but drained after it: a stream already handed out must go on giving
    // the old bytes.
    const OpenedFile input = store.OpenForReading("top.dat");
    ASSERT_EQ(store.Replace("Top.dat", "New\r\n9\r\n", std::nullopt), SaveResult::Saved);

    if (GetParam().followed) {
        ASSERT_NE(input.stream, nullptr);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*input.stream), {}), "Shared\r\n7\r\n");
        EXPECT_TRUE(fs::is_symlink(Game() / "Top.dat"));
        EXPECT_EQ(Bytes(target_), "New\r\n9\r\n");
        // The new bytes must reach the target without leaving a temporary file in the target's own
        // folder.
        for (const auto& entry : fs::directory_iterator(folder_ / "elsewhere")) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    } else {
        EXPECT_EQ(input.seen.condition, FileCondition::Missing);
        EXPECT_FALSE(fs::is_symlink(Game() / "Top.dat"));
        EXPECT_EQ(Bytes(Game() / "Top.dat"), "New\r\n9\r\n");
        if (fs::is_regular_file(target_)) {
            EXPECT_EQ(Bytes(target_), targetBefore_);
        }
    }
    // A fresh open in a third spelling must see the new bytes, whether they lie behind the link or
    // in the file that took its place.
    const OpenedFile again = store.OpenForReading("TOP.DAT");
    ASSERT_NE(again.stream, nullptr);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*again.stream), {}), "New\r\n9\r\n");
}

INSTANTIATE_TEST_SUITE_P(Targets, DirectoryStoreLinks,
    ::testing::Values(LinkCase {"OwnRegularFile", RegularFile, true},
        LinkCase {"LinkToALink",
            [](const fs::path& elsewhere) {
                // The chain is Top.dat to hop to shared.dat, so one step of link resolution is not
                // enough to reach the regular file.
                fs::create_symlink(RegularFile(elsewhere), elsewhere / "hop");
                return elsewhere / "hop";
            },
            true},
        LinkCase {"Dangling", [](const fs::path& elsewhere) { return elsewhere / "absent.dat"; }, false},
        LinkCase {"Folder", [](const fs::path& elsewhere) { return elsewhere; }, false},
        LinkCase {"Fifo",
            [](const fs::path& elsewhere) {
                EXPECT_EQ(::mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
                return elsewhere / "pipe";
            },
            false},
        LinkCase {"SomeoneElsesFile", SomeoneElsesFile, false}),
    [](const auto& info) { return info.param.label; });

using DirectoryStoreLinkLeftovers = testing::TemporaryFolder;

TEST_F(DirectoryStoreLinkLeftovers, StartRemovesTemporariesBesideTheLinkedFile)
{
    fs::create_directory(folder_ / "game");
    fs::create_directory(folder_ / "elsewhere");
    const fs::path shared = RegularFile(folder_ / "elsewhere");
    fs::create_symlink(shared, folder_ / "game" / "Top.dat");
    // Fits in a 32-bit process number but lies above the highest that Linux gives out, so the
    // writer counts as ended.
    constexpr int kNoSuchProcess = 999999999;
    // Temporaries carry the name of the link's target, shared.dat, and not Top.dat, the name of
    // the link.
    const std::string leftover = ".shared.dat." + std::to_string(kNoSuchProcess) + ".0.tmp";
    const std::string otherFiles = ".other.dat." + std::to_string(kNoSuchProcess) + ".0.tmp";
    WriteRaw("elsewhere/" + leftover, "half");
    WriteRaw("elsewhere/" + otherFiles, "half");
    // Another program's file beside the target of a link in the game folder that the game never follows.
    WriteRaw("elsewhere/doc.txt", "a document");
    fs::create_symlink(folder_ / "elsewhere" / "doc.txt", folder_ / "game" / "doc.txt");
    const std::string documentLeftover = ".doc.txt." + std::to_string(kNoSuchProcess) + ".0.tmp";
    WriteRaw("elsewhere/" + documentLeftover, "half a document");

    // Construction alone does the removal; no read or write follows.
    DirectoryStore store(folder_ / "game", WrittenDataFiles());

    EXPECT_FALSE(fs::exists(folder_ / "elsewhere" / leftover));
    EXPECT_TRUE(fs::exists(folder_ / "elsewhere" / otherFiles));
    EXPECT_TRUE(fs::exists(folder_ / "elsewhere" / documentLeftover));
    EXPECT_EQ(Bytes(shared), "Shared\r\n7\r\n");
}

} // namespace
} // namespace tumsvaldis
