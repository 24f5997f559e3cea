#include "turn_text.h"

#include "game/career_rules.h"

namespace tumsvaldis::terminal {

namespace {

constexpr int kCrimeOptions = 7;

std::string Number(int value) { return std::to_string(value); }

std::string CrimeLine(const CareerState& state, int index)
{
    const std::vector<std::string>& crimes = state.Crimes.Get();
    const auto entry = static_cast<std::size_t>(index) + 1;
    const std::string name = entry < crimes.size() ? CaptionText(crimes[entry]) : std::string();
    const std::string marker = index == state.Selected.Get() ? "* " : "  ";
    std::string line = marker + Number(index + 1) + ".";
    if (!name.empty()) {
        line += " " + name;
    }
    return line;
}

} // namespace

std::vector<std::string> GameStartLines(const CareerState& state, const Painter& paint)
{
    return {
        "Šodien ir: " + paint(state.Datums.Get(), Tone::Record),
        "Vārds: " + state.Vards.Get() + ", Vecums: " + state.Vecums.Get() + ", Kļička: " + state.Klicka.Get(),
    };
}

std::vector<std::string> TurnLines(const CareerState& state, const Painter& paint)
{
    std::vector<std::string> lines {
        DayLine(state.Diena.Get()),
        "Reitings: " + paint(Number(state.Reitings.Get()), Tone::Value),
        "Statuss: " + paint(state.Statuss.Get(), Tone::Title),
        "Navars: " + paint(Number(state.Navars.Get()), Tone::Value),
        "Piedāvājums: Risks(%): " + paint(Number(state.Risk.Get()), Tone::Value)
            + ", Reitings: " + paint(Number(state.Reit.Get()), Tone::Value)
            + ", Navars: " + paint(Number(state.Nav.Get()), Tone::Value),
        "Līderis: " + paint(state.Boss.Get(), Tone::Title)
            + ", Reitings: " + paint(state.Punkti.Get(), Tone::Record),
        "Izvēlies noziegumu!",
    };
    for (int index = 0; index < kCrimeOptions; ++index) {
        lines.push_back(CrimeLine(state, index));
    }
    return lines;
}

std::string CaptionText(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

} // namespace tumsvaldis::terminal
