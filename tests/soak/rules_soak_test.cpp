// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/career.h"
#include "game/career_rules.h"
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "game/seeded_random.h"
#include "resident_memory.h"
#include "session/data_files.h"
#include "soak_length.h"
#include "storage/directory_store.h"
#include "tests/support/fake_shell.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

// Plays many seasons on end with a random player over real files and looks for broken rules, bad
// files and growing memory. PlayATurn reads from the shell what the game waits for, PlayASeason
// repeats it until the profile dialog opens, and the test then checks the files that season left.
// A failed ASSERT leaves only the function it stands in, so the callers look for failures
// themselves before going on.
const int kSeasons = testing::SeasonsToPlay(10000);
// Resident memory may grow this much over the seasons: the allocator's own slack, not a leak.
constexpr long kMemorySlackKiB = 2048;

// Plays whole seasons on real files, as a player clicking at random would, and checks the
// rules' invariants after every operation.
class RulesSoak : public testing::TemporaryFolder {
protected:
    void SetUp() override
    {
        // Has to come first, as the copy needs the folder.
        TemporaryFolder::SetUp();
        std::filesystem::copy_file(TUMSVALDIS_DATA_DIR "/lv/crime.dat", folder_ / "crime.dat");
    }

    // Gives a whole number below count for a draw below 1: with 20, a draw of 0.37 makes 7.4, cut
    // to 7. It uses player_ and not random_, so the player's choices take nothing from the rules'
    // own draws.
    int Draw(int count) { return static_cast<int>(count * player_.Draw()); }

    // The rules' invariants, which hold after every operation of the player.
    void CheckInvariants(const CareerState& state) const
    {
        // The ladder gives a list of ranks for a rating; the last of them is the one that stands.
        ASSERT_EQ(state.Level.Get(), LadderAssignments(state.Reitings.Get()).back());
        ASSERT_EQ(state.RollLevel.Get(), state.Level.Get());
        // The offer's rating and money must follow from rank and risk alone, so a rank changed
        // without a new offer is caught here.
        ASSERT_EQ((Offer {state.Risk.Get(), state.Reit.Get(), state.Nav.Get()}),
            OfferFor(state.Level.Get(), state.Risk.Get()));
        ASSERT_GE(state.Risk.Get(), 11);
        ASSERT_LE(state.Risk.Get(), 100);
        ASSERT_GE(state.Navars.Get(), 0);
        ASSERT_EQ(state.Crimes.Get().size(), 8U);
        ASSERT_EQ(state.Statuss.Get(), state.Crimes.Get().front());
    }

    // One turn of a player who picks at random among what the game offers.
    void PlayATurn(Career& career)
    {
        if (shell_.arrestDialogOpen) {
            // The shell lives through all the seasons and its counter only grows, so one more roll
            // is measured against the count before.
            const int rollsBefore = shell_.deferredRollsArmed;
            if (career.CanPayBribe() && Draw(2) == 0) {
                career.PayBribe();
                ASSERT_GE(career.State().Navars.Get(), 0);
            } else {
                career.RefuseBribe();
            }
            ASSERT_EQ(shell_.deferredRollsArmed, rollsBefore + 1);
            ASSERT_FALSE(shell_.arrestDialogOpen);
            career.DeferredRoll();
            return;
        }
        constexpr int kChoices = 20;
        // Of 20 choices, 0 to 6 select that crime, 7 asks to remove the leader, and 8 to 19,
        // twelve of them, commit the crime.
        const int choice = Draw(kChoices);
        if (choice < 7) {
            career.SelectCrime(choice);
        } else if (choice == 7) {
            // Set before the call, since the rules ask during it; about half the time the player
            // says no.
            shell_.answer = Draw(2) == 0;
            career.RemoveLeader();
        } else {
            career.CommitCrime();
        }
    }

    // One game from the main window's load to its unload; returns the record it saved.
    LeaderRecord PlayASeason(DirectoryStore& files)
    {
        const int seasonEndsBefore = shell_.profileDialogOpenings;
        Career career(shell_, random_, files);
        career.Start();
        career.TakeProfile({"Jānis", "25", "Spēlētājs"});
        const CareerState& state = career.State();
        while (shell_.profileDialogOpenings == seasonEndsBefore) {
            PlayATurn(career);
            // Stops here after a failed turn; otherwise a game that no longer moves on could keep
            // this loop running.
            if (::testing::Test::HasFatalFailure()) {
                return {};
            }
            CheckInvariants(state);
            if (shell_.profileDialogOpenings == seasonEndsBefore) {
                EXPECT_LE(state.Diena.Get(), kSeasonDays);
            }
        }
        EXPECT_EQ(shell_.profileDialogOpenings, seasonEndsBefore + 1);
        EXPECT_GT(state.Diena.Get(), kSeasonDays);
        // The last turn may begin on the final day and pass up to three days, so 150 can become
        // 153 at most.
        EXPECT_LE(state.Diena.Get(), kSeasonDays + 3);
        // The player answers the arrest dialog that may still be open; the season ends only once.
        if (shell_.arrestDialogOpen) {
            PlayATurn(career);
            EXPECT_EQ(shell_.profileDialogOpenings, seasonEndsBefore + 1);
        }
        EXPECT_EQ(career.End(), SaveResult::Saved);
        return {state.Boss.Get(), state.Punkti.Get()};
    }

    std::string Raw(const std::string& name) const
    {
        // Binary, so that line ends are counted as they stand on disk.
        std::ifstream input(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }

    testing::FakeShell shell_;
    // Both seeds are fixed, so a failing season comes up again at the same number.
    SeededRandom random_ {20261216};
    SeededRandom player_ {1216};
};

TEST_F(RulesSoak, SeasonsOnEndKeepEveryInvariantAndMemoryFlat)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    long firstSeasonKiB = 0;
    for (int season = 1; season <= kSeasons; ++season) {
        const LeaderRecord saved = PlayASeason(files);
        // Also stops on the EXPECT failures inside PlayASeason, which do not end it themselves.
        ASSERT_FALSE(HasFailure()) << "season " << season;
        const std::string leaderFile = Raw("Top.dat");
        ASSERT_EQ(std::count(leaderFile.begin(), leaderFile.end(), '\n'), 2) << "season " << season;
        ASSERT_EQ(ReadLeaderFile(files).record, saved) << "season " << season;
        // The age changes from season to season, so a file left over from the one before would not
        // match.
        const Profile profile {"Jānis", std::to_string(season % 1000), "Spēlētājs"};
        ASSERT_EQ(WriteProfile(files, profile), SaveResult::Saved);
        ASSERT_EQ(ReadProfileLines(files),
            (std::vector<std::string> {profile.vards, profile.vecums, profile.klicka}));
        if (season == 1) {
            // Measured after a whole season, so that memory taken once at the beginning does not
            // count as growth.
            firstSeasonKiB = testing::ResidentKiB();
        }
    }
    const long lastSeasonKiB = testing::ResidentKiB();
    std::cout << kSeasons << " seasons played; resident memory " << firstSeasonKiB << " KiB after the first, "
              << lastSeasonKiB << " KiB after the last\n";
    RecordProperty("firstSeasonKiB", static_cast<int>(firstSeasonKiB));
    RecordProperty("lastSeasonKiB", static_cast<int>(lastSeasonKiB));
    EXPECT_LE(lastSeasonKiB, firstSeasonKiB + kMemorySlackKiB);
    // The catalogue, the leader record and the profile. A temporary file left by a save would be a
    // fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 3);
}

} // namespace
} // namespace tumsvaldis
