// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_board.h"

#include "texts/catalogue.h"
#include "texts/format.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace tumsvaldis {

namespace {

std::string Signed(int change) { return (change > 0 ? "+" : "") + std::to_string(change); }

// A value of the card with what it moved by, as "reitings {0} ({1})" puts them: "reitings 52 (+12)".
std::string Moved(std::string_view sentence, int before, int after)
{
    return Format(sentence, after, Signed(after - before));
}

std::string OfferText(const Offer& offer)
{
    return Format(Tr("piedāvājums: risks {0}%, reitings {1}, navars {2}"), offer.risk, offer.reit, offer.nav);
}

std::string LeaderText(const std::string& boss, const std::string& punkti)
{
    return Format(Tr("līderis: {0}, reitings {1}"), ShownLeader(boss), punkti);
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

// The Latvian parts begin with a plain Latin letter, so capitalising the first byte is enough.
std::string Sentence(std::string text)
{
    if (text.empty()) {
        return text;
    }
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text + ".";
}

std::vector<std::string> CardChanges(const BoardSnapshot& before, const BoardSnapshot& after)
{
    std::vector<std::string> parts;
    if (after.diena != before.diena) {
        parts.push_back(after.diena > kSeasonDays ? Tr("sezona beigusies") : DayLine(after.diena));
    }
    // At the season's end the rating is the score, said also when the last move left it as it was.
    if (after.reitings != before.reitings) {
        parts.push_back(Moved(Tr("reitings {0} ({1})"), before.reitings, after.reitings));
    } else if (after.diena > kSeasonDays && before.diena <= kSeasonDays) {
        parts.push_back(Format(Tr("reitings {0}"), after.reitings));
    }
    if (after.navars != before.navars) {
        parts.push_back(Moved(Tr("navars {0} ({1})"), before.navars, after.navars));
    }
    if (after.statuss != before.statuss) {
        parts.push_back(Format(Tr("jauns statuss: {0}"), after.statuss));
    }
    if (after.boss != before.boss || after.punkti != before.punkti) {
        parts.push_back(LeaderText(after.boss, after.punkti));
    }
    return parts;
}

Offer OfferOf(const CareerState& state) { return {state.Risk.Get(), state.Reit.Get(), state.Nav.Get()}; }

} // namespace

BoardSnapshot SnapshotOf(const CareerState& state)
{
    return {state.Diena.Get(), state.Reitings.Get(), state.Navars.Get(), state.Statuss.Get(), OfferOf(state),
        state.Boss.Get(), state.Punkti.Get()};
}

std::string ChangeSummary(const BoardSnapshot& before, const BoardSnapshot& after)
{
    if (after == before) {
        return {};
    }
    std::vector<std::string> parts {Joined(CardChanges(before, after), ", ")};
    if (parts.front().empty()) {
        parts.erase(parts.begin());
    }
    // A roll may well bring the offer there was; the player is told the offer after every move
    // all the same, except once the season is over.
    if (after.diena <= kSeasonDays) {
        parts.push_back(OfferText(after.offer));
    }
    return Sentence(Joined(parts, "; "));
}

std::string BoardReadout(const CareerState& state)
{
    // TRANSLATORS: {6} is the day of the season, as "Diena {0} no {1}" says it.
    const std::string card = Format(Tr("Vārds {0}, vecums {1}, kļička {2}; "
                                       "statuss {3}, reitings {4}, navars {5}; {6}, šodien {7}."),
        state.Vards.Get(), state.Vecums.Get(), state.Klicka.Get(), state.Statuss.Get(), state.Reitings.Get(),
        state.Navars.Get(), DayLine(state.Diena.Get()), state.Datums.Get());
    std::string offer = Sentence(OfferText(OfferOf(state)));
    const int selected = state.Selected.Get();
    const std::vector<std::string>& crimes = state.Crimes.Get();
    if (selected >= 0 && selected + 1 < static_cast<int>(crimes.size())) {
        offer = Format(
            Tr("Izvēlētais noziegums: {0}; {1}."), crimes.at(selected + 1), OfferText(OfferOf(state)));
    }
    return card + " " + offer + " " + Sentence(LeaderText(state.Boss.Get(), state.Punkti.Get()));
}

std::string OptionPlace(int index)
{
    // TRANSLATORS: a crime option's place in the list of seven, as "3 no 7".
    return Format(Tr("{0} no {1}"), index + 1, kCrimesPerRank);
}

std::string OptionDescription(const CareerState& state, int index)
{
    if (index != state.Selected.Get()) {
        return OptionPlace(index);
    }
    return OptionPlace(index) + "; " + OfferText(OfferOf(state));
}

std::string PayRefusedReason(int level, int navars)
{
    const int bribe = BribeFor(level);
    if (navars >= bribe) {
        return {};
    }
    return Format(Tr("Samaksāt nevari: kukulis ir {0}, bet tavs navars tikai {1}."), bribe, navars);
}

} // namespace tumsvaldis
