// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis {

// How the player's asking for the help ended.
enum class HelpOpening {
    Opened,
    // No viewer could be started.
    NoViewer,
    // The help file is another user's in a folder others may write in (or behind a link the game does
    // not follow), so it was not handed to a viewer.
    StrangersFile,
};

} // namespace tumsvaldis
