// SPDX-License-Identifier: GPL-3.0-or-later
#include "tone.h"

namespace tumsvaldis::terminal {

namespace {

// ANSI select-graphic-rendition codes.
std::string_view StartOf(Tone tone)
{
    // There is no default case, so a compiler can warn when a new tone has no code here.
    switch (tone) {
    case Tone::Value:
        return "\x1b[34m";
    case Tone::Title:
        return "\x1b[32m";
    case Tone::Record:
        return "\x1b[31m";
    case Tone::Heading:
        return "\x1b[1m";
    }
    return {};
}

constexpr std::string_view kReset = "\x1b[0m";

} // namespace

std::string Painter::operator()(std::string_view text, Tone tone) const
{
    // Empty text gets no codes, so the result stays empty.
    if (!colours_ || text.empty()) {
        return std::string(text);
    }
    std::string painted(StartOf(tone));
    painted += text;
    // The reset ends all attributes, so text painted inside painted text would lose the outer tone
    // from here on.
    painted += kReset;
    return painted;
}

} // namespace tumsvaldis::terminal
