// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn_text.h"

#include "encodings/utf8.h"
#include "game/career_rules.h"
#include "texts/catalogue.h"
#include "texts/format.h"

namespace tumsvaldis::terminal {

namespace {

std::string Number(int value) { return std::to_string(value); }

std::string CrimeLine(const CareerState& state, int index)
{
    const std::vector<std::string>& crimes = state.Crimes.Get();
    // Entry 0 of the list is skipped: index 0 is crime number 1 and takes its name from entry 1. A
    // list that is too short gives an empty name, and the line is then just the number, such as "
    // 3.".
    const auto entry = static_cast<std::size_t>(index) + 1;
    const std::string name = entry < crimes.size() ? ForTerminal(CaptionText(crimes[entry])) : std::string();
    // Both markers are two characters wide, so the numbers stay in line. With index 2 selected and
    // the caption "&Zagt", the line is "* 3. Zagt".
    const std::string marker = index == state.Selected.Get() ? "* " : "  ";
    std::string line = marker + Number(index + 1) + ".";
    if (!name.empty()) {
        line += " " + name;
    }
    return line;
}

} // namespace

std::string ForTerminal(std::string_view text)
{
    std::string printable;
    // Works on decoded characters, so a control character that takes two bytes in UTF-8 also
    // becomes a single "?".
    for (const char32_t character : DecodeUtf8(text)) {
        AppendUtf8(printable, IsControlCharacter(character) ? U'?' : character);
    }
    return printable;
}

std::vector<std::string> GameStartLines(const CareerState& state, const Painter& paint)
{
    // ForTerminal runs before paint: the other way round it would turn the escape characters of
    // the colour codes into "?".
    return {
        Format(Tr("Šodien ir: {0}"), paint(ForTerminal(state.Datums.Get()), Tone::Record)),
        Format(Tr("Vārds: {0}, Vecums: {1}, Kļička: {2}"), ForTerminal(state.Vards.Get()),
            ForTerminal(state.Vecums.Get()), ForTerminal(state.Klicka.Get())),
    };
}

std::vector<std::string> TurnLines(const CareerState& state, const Painter& paint)
{
    // Punkti is held as text, unlike the other figures here, so it goes through ForTerminal, while
    // the numbers formatted from int can't hold a control character.
    std::vector<std::string> lines {
        DayLine(state.Diena.Get()),
        Format(Tr("Reitings: {0}"), paint(Number(state.Reitings.Get()), Tone::Value)),
        Format(Tr("Statuss: {0}"), paint(ForTerminal(state.Statuss.Get()), Tone::Title)),
        Format(Tr("Navars: {0}"), paint(Number(state.Navars.Get()), Tone::Value)),
        Format(Tr("Piedāvājums: Risks(%): {0}, Reitings: {1}, Navars: {2}"),
            paint(Number(state.Risk.Get()), Tone::Value), paint(Number(state.Reit.Get()), Tone::Value),
            paint(Number(state.Nav.Get()), Tone::Value)),
        Format(Tr("Līderis: {0}, Reitings: {1}"),
            paint(ForTerminal(ShownLeader(state.Boss.Get())), Tone::Title),
            paint(ForTerminal(state.Punkti.Get()), Tone::Record)),
        Tr("Izvēlies noziegumu!"),
    };
    // Prints kCrimesPerRank lines however many names the list has, so the numbers on offer stay
    // the same.
    for (int index = 0; index < kCrimesPerRank; ++index) {
        lines.push_back(CrimeLine(state, index));
    }
    return lines;
}

std::string SeasonEndLine(const CareerState& state, const Painter& paint)
{
    // States the two figures only; comparing them is left to the message that follows.
    return Format(Tr("Sezona beigusies. Tavs reitings: {0}; līdera rekords: {1}."),
        paint(Number(state.Reitings.Get()), Tone::Value),
        paint(ForTerminal(state.Punkti.Get()), Tone::Record));
}

std::string CaptionText(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the "&" and takes the next character as it is, so the second of a pair is shown
        // and not read as another mark. An "&" at the very end has nothing to mark and is kept:
        // "&A&&B&" gives "A&B&". Going by bytes does no harm, as "&" can't occur inside a longer
        // UTF-8 character.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

} // namespace tumsvaldis::terminal
