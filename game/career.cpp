// SPDX-License-Identifier: GPL-3.0-or-later
#include "career.h"

#include "career_rules.h"
#include "catalogue.h"
#include "leader_record.h"
#include "texts/catalogue.h"

namespace tumsvaldis {

namespace {

constexpr const char* kNoPoints = "0";

} // namespace

Career::Career(Shell& shell, RandomSource& random, FileStore& files)
    : shell_(shell)
    , random_(random)
    , files_(files)
{
    // The rules chain the values: Reitings leads through UpdateRank to Level, Level through
    // ChangeLevel to RollLevel, and RollLevel to a new offer. A single Set can therefore change
    // much of the state.
    state_.Level.SetRule([this] { ChangeLevel(); });
    state_.RollLevel.SetRule([this] { RollOffer(); });
    state_.Reitings.SetRule([this] { UpdateRank(); });
    state_.Diena.SetRule([this] { DayChanged(); });
    state_.Selected.SetRule([this] {
        RollOffer();
        AddDays(1);
    });
}

void Career::Start()
{
    // Level comes first, so that the crime list and the roll level are in place before a crime is
    // selected.
    state_.Level.Set(kFirstLevel);
    SelectCrime(0);
    state_.Datums.Set(DateLine(shell_.Today()));
    ReadLeaderRecord();
}

void Career::TakeProfile(const Profile& profile)
{
    state_.Vards.Set(profile.vards);
    state_.Vecums.Set(profile.vecums);
    state_.Klicka.Set(profile.klicka);
}

SaveResult Career::End() { return WriteLeaderRecord(); }

void Career::SelectCrime(int index) { state_.Selected.Set(index); }

void Career::CommitCrime()
{
    const int arrestRoll = DrawPercent(random_);
    // With a risk of 30, a roll of 29 means arrest and a roll of 30 does not.
    if (arrestRoll < state_.Risk.Get()) {
        shell_.HideMainWindow();
        shell_.OpenArrestDialog();
        // No reward and no day yet; PayBribe or RefuseBribe settles both.
        return;
    }
    // Nav is collected before Reitings changes, because a new rating can change the level and so
    // roll a new offer over it.
    state_.Navars.Set(state_.Navars.Get() + state_.Nav.Get());
    state_.Reitings.Set(state_.Reitings.Get() + state_.Reit.Get());
    AddDays(1);
    RollOffer();
}

void Career::DeferredRoll() { RollOffer(); }

std::string Career::BribeQuestion() const { return tumsvaldis::BribeQuestion(state_.Level.Get()); }

bool Career::CanPayBribe() const { return state_.Navars.Get() >= BribeFor(state_.Level.Get()); }

void Career::PayBribe()
{
    // Shown before the day is added: if that day ends the season, EndSeason hides the window
    // again.
    shell_.ShowMainWindow();
    state_.Navars.Set(state_.Navars.Get() - BribeFor(state_.Level.Get()));
    AddDays(1);
    shell_.CloseArrestDialog();
    shell_.ArmDeferredRoll();
}

void Career::RefuseBribe()
{
    shell_.ShowMainWindow();
    // Takes away the rating that the crime would have earned.
    state_.Reitings.Set(state_.Reitings.Get() - state_.Reit.Get());
    AddDays(kDaysLostByRefusing);
    shell_.CloseArrestDialog();
    shell_.ArmDeferredRoll();
}

void Career::RemoveLeader()
{
    if (!shell_.Ask(Tr("Vai novākt esošo līderi?"), Tr("Draudi līderim"))) {
        return;
    }
    shell_.Tell(MessageIcon::Warning, Tr("Bijušais līderis novākts..."), Tr("Jauniņie, sarosās!"));
    ClearLeader();
    recordChanged_ = true;
}

SaveResult Career::WriteLeaderRecord()
{
    // The file state noted by ReadLeaderRecord goes along only while recordChanged_ is false;
    // after a new leader or a removal, nullopt is passed.
    return WriteLeaderFile(files_, {state_.Boss.Get(), state_.Punkti.Get()},
        recordChanged_ ? std::nullopt : std::optional(leaderFileSeen_));
}

void Career::RollOffer()
{
    const Offer offer = OfferFor(state_.RollLevel.Get(), DrawPercent(random_));
    state_.Risk.Set(offer.risk);
    state_.Reit.Set(offer.reit);
    state_.Nav.Set(offer.nav);
}

void Career::ChangeLevel()
{
    state_.RollLevel.Set(state_.Level.Get());
    // The block must hold at least one entry, as its first becomes Statuss.
    state_.Crimes.Set(ReadCatalogueBlock(files_, state_.Level.Get()));
    // The block just set, or an equal one it already held.
    state_.Statuss.Set(state_.Crimes.Get().front());
}

void Career::UpdateRank()
{
    // Each level is set in turn, with its rule, and the last one stands.
    for (const int level : LadderAssignments(state_.Reitings.Get())) {
        state_.Level.Set(level);
    }
}

void Career::DayChanged()
{
    // The day numbered kSeasonDays still belongs to the season; the one after it ends it.
    if (state_.Diena.Get() > kSeasonDays) {
        EndSeason();
    }
}

void Career::EndSeason()
{
    const int reitings = state_.Reitings.Get();
    if (RatingBeatsRecord(reitings, state_.Punkti.Get())) {
        shell_.Tell(MessageIcon::Information, Tr("Vecais... Tu esi labākais!"), Tr("Jauns līderis"));
        state_.Punkti.Set(std::to_string(reitings));
        state_.Boss.Set(state_.Klicka.Get());
        recordChanged_ = true;
    } else {
        shell_.Tell(MessageIcon::Error, Tr("Nekā... Ir labāki ļautiņi par tevi!"), Tr("Lūzeris"));
    }
    shell_.OpenProfileDialog();
    shell_.HideMainWindow();
}

void Career::ReadLeaderRecord()
{
    const LeaderFile file = ReadLeaderFile(files_);
    leaderFileSeen_ = file.seen;
    if (file.record) {
        state_.Boss.Set(file.record->boss);
        state_.Punkti.Set(file.record->punkti);
    } else {
        // Without a readable record the game starts with no leader and "0" points. recordChanged_
        // stays false, since ClearLeader leaves it to RemoveLeader to count a removal as a change.
        ClearLeader();
    }
}

void Career::ClearLeader()
{
    state_.Boss.Set(NoLeader());
    state_.Punkti.Set(kNoPoints);
}

// Adds all the days in one Set, so DayChanged judges the total and not each day passed over.
void Career::AddDays(int days) { state_.Diena.Set(state_.Diena.Get() + days); }

} // namespace tumsvaldis
