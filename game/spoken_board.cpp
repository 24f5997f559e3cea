/*
 * Puts the career game's state into Latvian sentences. SnapshotOf copies the values that a move
 * can change out of CareerState, so that a caller can take one snapshot before a move and one
 * after and have ChangeSummary tell the difference. BoardReadout and OptionDescription read the
 * live state instead, and PayRefusedReason needs only two numbers. The helpers build lower-case
 * fragments, which are then joined and closed as sentences. Nothing here changes the state.
 */
#include "spoken_board.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace tumsvaldis {

namespace {

// std::to_string writes the minus itself, so only a rise needs a sign added: 12 gives "+12", -3
// gives "-3" and 0 stays "0".
std::string Signed(int change) { return (change > 0 ? "+" : "") + std::to_string(change); }

// "reitings 52 (+12)": a value of the card with what it moved by.
std::string Moved(std::string_view what, int before, int after)
{
    return std::string(what) + " " + std::to_string(after) + " (" + Signed(after - before) + ")";
}

std::string OfferText(const Offer& offer)
{
    return "piedāvājums: risks " + std::to_string(offer.risk) + "%, reitings " + std::to_string(offer.reit)
        + ", navars " + std::to_string(offer.nav);
}

std::string LeaderText(const std::string& boss, const std::string& punkti)
{
    return "līderis: " + boss + ", reitings " + punkti;
}

// The separator goes in only once there is text, so an empty first part leaves no trace, but an
// empty later part would leave a separator with nothing behind it.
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

// The parts begin with a plain Latin letter, so capitalising the first byte is enough.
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
        // A day past kSeasonDays marks the season as over, so no day line is made for it here.
        parts.push_back(after.diena > kSeasonDays ? "sezona beigusies" : DayLine(after.diena));
    }
    // At the season's end the rating is the score, said also when the last move left it as it was.
    if (after.reitings != before.reitings) {
        parts.push_back(Moved("reitings", before.reitings, after.reitings));
    } else if (after.diena > kSeasonDays && before.diena <= kSeasonDays) {
        // Reached only on the move that crosses the season's end; when both days lie past it, an
        // unchanged rating is not said again.
        parts.push_back("reitings " + std::to_string(after.reitings));
    }
    if (after.navars != before.navars) {
        parts.push_back(Moved("navars", before.navars, after.navars));
    }
    if (after.statuss != before.statuss) {
        parts.push_back("jauns statuss: " + after.statuss);
    }
    // The two values are told together even when only one changed, as neither says enough alone.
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
    // Commas join the card's changes into one part, and semicolons then set that part off from the
    // offer.
    std::vector<std::string> parts {Joined(CardChanges(before, after), ", ")};
    // When nothing on the card changed, its empty part would put "; " before the offer. With the
    // season over too, no parts remain and Sentence gives an empty text rather than a lone full
    // stop.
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
    const std::string card = "Vārds " + state.Vards.Get() + ", vecums " + state.Vecums.Get() + ", kļička "
        + state.Klicka.Get() + "; statuss " + state.Statuss.Get() + ", reitings "
        + std::to_string(state.Reitings.Get()) + ", navars " + std::to_string(state.Navars.Get()) + "; "
        + DayLine(state.Diena.Get()) + ", šodien " + state.Datums.Get() + ".";
    std::string offer = Sentence(OfferText(OfferOf(state)));
    const int selected = state.Selected.Get();
    const std::vector<std::string>& crimes = state.Crimes.Get();
    // The first entry of crimes is no option, so option 0 is crimes[1]. With 5 entries, 3 is the
    // last selection that fits; -1 or 4 keeps the plain offer.
    if (selected >= 0 && selected + 1 < static_cast<int>(crimes.size())) {
        offer = "Izvēlētais noziegums: " + crimes.at(selected + 1) + "; " + OfferText(OfferOf(state)) + ".";
    }
    return card + " " + offer + " " + Sentence(LeaderText(state.Boss.Get(), state.Punkti.Get()));
}

std::string OptionDescription(const CareerState& state, int index)
{
    std::string place = std::to_string(index + 1) + " no " + std::to_string(kCrimesPerRank);
    // The offer belongs to the selected option, so the others get just their place, counted from
    // 1.
    if (index != state.Selected.Get()) {
        return place;
    }
    return place + "; " + OfferText(OfferOf(state));
}

std::string PayRefusedReason(int level, int navars)
{
    const int bribe = BribeFor(level);
    // Having exactly the bribe is enough; an empty text means there is no reason to refuse.
    if (navars >= bribe) {
        return {};
    }
    return "Samaksāt nevari: kukulis ir " + std::to_string(bribe) + ", bet tavs navars tikai "
        + std::to_string(navars) + ".";
}

} // namespace tumsvaldis
