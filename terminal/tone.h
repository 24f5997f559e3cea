// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tumsvaldis::terminal {

// The colours of the main window, as far as a terminal has them.
enum class Tone {
    // The player's rating and money, the offer: navy in the window.
    Value,
    // The rank title and the leader's nickname: dark green.
    Title,
    // The date and the leader's points: dark red.
    Record,
    // The headings of message boxes and questions.
    Heading,
};

// Colours text for the output, or leaves it plain.
class Painter {
public:
    explicit Painter(bool colours)
        : colours_(colours)
    { }

    std::string operator()(std::string_view text, Tone tone) const;

private:
    bool colours_;
};

} // namespace tumsvaldis::terminal
