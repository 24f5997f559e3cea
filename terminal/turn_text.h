// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career_state.h"
#include "terminal/tone.h"

#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::terminal {

// What the main window shows, as lines of text. Texts from the data files and from the player show
// a control character as "?".

// A text from a data file or from the player as it may go to a terminal: a control character
// there could move the cursor or recolour the screen, so each shows as "?".
std::string ForTerminal(std::string_view text);

// Once a game: today's date and the player's profile.
std::vector<std::string> GameStartLines(const CareerState& state, const Painter& paint);

// Every turn: the player's card (day, rating, rank, money), the offer, the leader and the seven
// crimes numbered 1 to 7, the selected one marked.
std::vector<std::string> TurnLines(const CareerState& state, const Painter& paint);

// At the season's end: the rating it ended with and the leader's record it is measured against.
std::string SeasonEndLine(const CareerState& state, const Painter& paint);

// A crime name as its option's caption shows it: "&" marks the access key and is not shown, "&&"
// shows one "&".
std::string CaptionText(std::string_view caption);

} // namespace tumsvaldis::terminal
