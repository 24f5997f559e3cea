// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"

#include "storage/text_file.h"

namespace tumsvaldis::testing {

// Each rank gives a title, seven crimes and two lines for going free, so ten ranks make 10 x 10 =
// 100 lines.
std::string NumberedCatalogue()
{
    std::vector<std::string> lines;
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string prefix = "R" + std::to_string(rank) + " ";
        lines.push_back(prefix + "title");
        for (int crime = 1; crime <= 7; ++crime) {
            lines.push_back(prefix + "crime " + std::to_string(crime));
        }
        lines.push_back(prefix + "free 1");
        lines.push_back(prefix + "free 2");
    }
    return EncodeLines(lines);
}

CareerTest::CareerTest()
{
    // The career member is already built when this body runs, but not started, so the catalogue
    // only has to be in place before Start.
    files.files["crime.dat"] = NumberedCatalogue();
    state.Level.Watch([this](int level) { log.push_back("level " + std::to_string(level)); });
    // Logs just the first line of a block, its title, which is enough to tell the rank: "crimes R2
    // title".
    state.Crimes.Watch([this](const std::vector<std::string>& crimes) {
        log.push_back("crimes " + (crimes.empty() ? std::string("none") : crimes.front()));
    });
    state.Diena.Watch([this](int diena) { log.push_back("day " + std::to_string(diena)); });
    state.Punkti.Watch([this](const std::string& punkti) { log.push_back("punkti " + punkti); });
    state.Boss.Watch([this](const std::string& boss) { log.push_back("boss " + boss); });
}

void CareerTest::StartWith(int firstRisk, int secondRisk)
{
    // The draws must be queued before Start, which rolls twice. The second one makes the offer
    // that stands when the test begins.
    random.Queue({firstRisk, secondRisk});
    career.Start();
    log.clear();
}

void CareerTest::JumpToDay(int diena)
{
    // The day change only ends a season past its last day; before that it only shows the day.
    ASSERT_LE(diena, kSeasonDays);
    // Setting the day triggers the watcher, so the log is cleared after it and not before.
    state.Diena.Set(diena);
    log.clear();
}

Offer CareerTest::ShownOffer() const { return {state.Risk.Get(), state.Reit.Get(), state.Nav.Get()}; }

} // namespace tumsvaldis::testing
