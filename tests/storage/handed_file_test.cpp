// SPDX-License-Identifier: GPL-3.0-or-later
// The help file the game hands to its viewer counts only by the rules of the game's written files:
// in a folder others may write in, only the player's or the superuser's file, and a link only when
// the game would follow it. Run as "nobody", so that the superuser is another user.
#include "storage/handed_file.h"
#include "tests/storage/unprivileged.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tumsvaldis {
namespace {

namespace fs = std::filesystem;

// Sets up a game folder with chosen owners and modes, puts a help file or a link to one in it, and
// checks the verdict OpenHandedFile gives an unprivileged user. A parameter describes each layout
// in terms of owners, which Uid turns into numeric ids when the fixture changes ownership. The
// superuser builds the whole layout first, and only then does PlayerFinds ask for the verdict. One
// suite varies the folder and the file's owner, the other adds a link and the place it leads to.
enum class Owner { Player, Superuser, Stranger };

// Must differ from 0 and from the uid of "nobody", or a stranger's file would count as the
// superuser's or the player's own.
constexpr uid_t kStranger = 65533;
constexpr const char* kHelpFile = "tv.chm";

uid_t Uid(Owner owner)
{
    if (owner == Owner::Superuser) {
        return 0;
    }
    if (owner == Owner::Stranger) {
        return kStranger;
    }
    const passwd* nobody = ::getpwnam("nobody");
    return nobody == nullptr ? kStranger : nobody->pw_uid;
}

struct Place {
    Owner owner;
    mode_t mode;
};

struct FileCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    std::string label;
    Place folder;
    Owner file;
    HandedFileTrust trust;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the raw parameter.
void PrintTo(const FileCase& testCase, std::ostream* out) { *out << testCase.label; }

struct LinkCase {
    std::string label;
    // The game folder, where the link lies.
    Place folder;
    Owner link;
    // The folder and the file the link leads to.
    Place target;
    Owner file;
    HandedFileTrust trust;
};

void PrintTo(const LinkCase& testCase, std::ostream* out) { *out << testCase.label; }

class HandedHelpFile : public testing::TemporaryFolder {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so without the superuser no folder is made and the test
        // body does not run.
        if (::geteuid() != 0) {
            GTEST_SKIP() << "making files of other users needs the superuser";
        }
        TemporaryFolder::SetUp();
    }

    // A folder of that owner and mode in the test's folder.
    fs::path Folder(const std::string& name, Place place) const
    {
        const fs::path folder = folder_ / name;
        fs::create_directory(folder);
        // The owner's number serves as the group id too.
        EXPECT_EQ(::chown(folder.c_str(), Uid(place.owner), Uid(place.owner)), 0);
        // The umask cuts the mode of a new folder but not that of chmod: under umask 022, a 0777
        // folder would otherwise stay 0755 and the shared-folder cases would test a private one.
        EXPECT_EQ(::chmod(folder.c_str(), place.mode), 0);
        return folder;
    }

    static void File(const fs::path& path, Owner owner)
    {
        std::ofstream(path, std::ios::binary) << "ITSF";
        EXPECT_EQ(::chown(path.c_str(), Uid(owner), Uid(owner)), 0);
        // Readable by everyone, so that a refusal comes from the ownership rules and not from a
        // failed open.
        EXPECT_EQ(::chmod(path.c_str(), 0644), 0);
    }

    // What the player, "nobody", finds of the game folder's help file: a trusted file comes open.
    bool PlayerFinds(const fs::path& game, HandedFileTrust trust) const
    {
        return testing::HoldsForAnUnprivilegedUser(folder_.c_str(), [&] {
            const HandedFile found = OpenHandedFile(game, kHelpFile);
            // The descriptor must agree with the verdict: zero or more for Trusted, negative for
            // Untrusted and Missing.
            return found.trust == trust && (found.file.Get() >= 0) == (trust == HandedFileTrust::Trusted);
        });
    }
};

class HandedFileRule : public HandedHelpFile, public ::testing::WithParamInterface<FileCase> { };

TEST_P(HandedFileRule, CountsOnlyAFileNoOneElseCanHavePutThere)
{
    const fs::path game = Folder("game", GetParam().folder);
    File(game / kHelpFile, GetParam().file);

    EXPECT_TRUE(PlayerFinds(game, GetParam().trust));
}

// A stranger's file passes at 0755 in the player's or the superuser's folder, since the stranger
// could not have put it there. It fails at 0777 and 0775, and in the stranger's own folder. The
// sticky bit of 01777 does not help, as it limits removing and renaming, not creating.
INSTANTIATE_TEST_SUITE_P(Owners, HandedFileRule,
    ::testing::Values(FileCase {"OwnInAFolderAnyoneMayWrite", {Owner::Player, 0777}, Owner::Player,
                          HandedFileTrust::Trusted},
        FileCase {"SuperusersInAFolderAnyoneMayWrite", {Owner::Player, 0777}, Owner::Superuser,
            HandedFileTrust::Trusted},
        FileCase {"StrangersInAFolderAnyoneMayWrite", {Owner::Player, 0777}, Owner::Stranger,
            HandedFileTrust::Untrusted},
        FileCase {
            "StrangersInAStickyFolder", {Owner::Player, 01777}, Owner::Stranger, HandedFileTrust::Untrusted},
        FileCase {"StrangersInAFolderTheGroupMayWrite", {Owner::Player, 0775}, Owner::Stranger,
            HandedFileTrust::Untrusted},
        FileCase {
            "StrangersInThePlayersFolder", {Owner::Player, 0755}, Owner::Stranger, HandedFileTrust::Trusted},
        FileCase {"StrangersInTheSuperusersFolder", {Owner::Superuser, 0755}, Owner::Stranger,
            HandedFileTrust::Trusted},
        FileCase {"StrangersInAStrangersFolder", {Owner::Stranger, 0755}, Owner::Stranger,
            HandedFileTrust::Untrusted}),
    [](const auto& info) { return info.param.label; });

// Even in a folder anyone may write, absence is reported as Missing, not Untrusted.
TEST_F(HandedHelpFile, NoFileIsMissing)
{
    const fs::path game = Folder("game", {Owner::Player, 0777});

    EXPECT_TRUE(PlayerFinds(game, HandedFileTrust::Missing));
}

class HandedLinkRule : public HandedHelpFile, public ::testing::WithParamInterface<LinkCase> { };

TEST_P(HandedLinkRule, CountsOnlyALinkTheGameWouldFollow)
{
    const fs::path game = Folder("game", GetParam().folder);
    const fs::path target = Folder("home", GetParam().target) / "palidziba.chm";
    File(target, GetParam().file);
    fs::create_symlink(target, game / kHelpFile);
    // lchown changes the link itself; chown would follow it and change the owner of the target,
    // which File has already set.
    ASSERT_EQ(::lchown((game / kHelpFile).c_str(), Uid(GetParam().link), Uid(GetParam().link)), 0);

    EXPECT_TRUE(PlayerFinds(game, GetParam().trust));
}

// Link and target must each pass. The third case fails only by its target, the last two only by
// the link. The last shows that links are held to a stricter rule than files: the player's own
// link at 0777 is refused, while the player's own file in such a folder is trusted.
INSTANTIATE_TEST_SUITE_P(Links, HandedLinkRule,
    ::testing::Values(LinkCase {"OwnLinkToAStrangersFileInTheSuperusersFolder", {Owner::Player, 0755},
                          Owner::Player, {Owner::Superuser, 0755}, Owner::Stranger, HandedFileTrust::Trusted},
        LinkCase {"OwnLinkToOwnFileInAFolderAnyoneMayWrite", {Owner::Player, 0755}, Owner::Player,
            {Owner::Player, 0777}, Owner::Player, HandedFileTrust::Trusted},
        LinkCase {"OwnLinkToAStrangersFileInAFolderAnyoneMayWrite", {Owner::Player, 0755}, Owner::Player,
            {Owner::Player, 0777}, Owner::Stranger, HandedFileTrust::Untrusted},
        LinkCase {"StrangersLinkToOwnFile", {Owner::Player, 0755}, Owner::Stranger, {Owner::Player, 0755},
            Owner::Player, HandedFileTrust::Untrusted},
        LinkCase {"OwnLinkInAFolderAnyoneMayWrite", {Owner::Player, 0777}, Owner::Player,
            {Owner::Player, 0755}, Owner::Player, HandedFileTrust::Untrusted}),
    [](const auto& info) { return info.param.label; });

} // namespace
} // namespace tumsvaldis
