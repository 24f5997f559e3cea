// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career_state.h"
#include "game/profile_file.h"
#include "game/random_source.h"
#include "game/shell.h"
#include "storage/file_store.h"

#include <string>

namespace tumsvaldis {

// One game: its record and the rules that change it. The rules reach the windows, the random
// draws and the data files only through the three interfaces given at construction.
class Career {
public:
    Career(Shell& shell, RandomSource& random, FileStore& files);
    Career(const Career&) = delete;
    Career& operator=(const Career&) = delete;
    ~Career() = default;

    // The record, for views to show and watch; it changes only through the operations below.
    const CareerState& State() const { return state_; }

    // Game start: the first rank, the first crime selected, today's date and the leader record.
    void Start();
    // The profile of the player who opened this game.
    void TakeProfile(const Profile& profile);
    // The end of the game: saves the leader record; the game ends all the same when it cannot be
    // saved. A record this game did not change is saved only over the file it was read from, as it
    // was read: a file that could not be read, or that another game has changed since, is kept.
    [[nodiscard]] SaveResult End();

    // The player selects crime option 0..6; selecting the one already selected is no selection.
    void SelectCrime(int index);
    void CommitCrime();
    // The tick of the timer that the closing arrest dialog arms.
    void DeferredRoll();

    // The arrest dialog's question and whether its pay button is enabled.
    std::string BribeQuestion() const;
    bool CanPayBribe() const;
    void PayBribe();
    void RefuseBribe();

    // "&Killer": asks, then wipes the leader record in memory.
    void RemoveLeader();

private:
    // Tests put a game into a position without playing up to it.
    friend struct CareerPosition;

    void RollOffer();
    void ChangeLevel();
    void UpdateRank();
    void DayChanged();
    void EndSeason();
    void ReadLeaderRecord();
    SaveResult WriteLeaderRecord();
    void ClearLeader();
    void AddDays(int days);

    Shell& shell_;
    RandomSource& random_;
    FileStore& files_;
    CareerState state_;
    FileSeen leaderFileSeen_;
    bool recordChanged_ = false;
};

} // namespace tumsvaldis
