// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tumsvaldis::testing {

// The name of a table's row from any text, so that a failing row says which row it was: letters,
// digits and underscores stay, a space becomes an underscore, a minus sign "Minus", a point
// "Point", and every other byte its hexadecimal code.
inline std::string TestName(std::string_view text)
{
    std::string name;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || byte == '_') {
            name += letter;
        } else if (byte == ' ') {
            name += '_';
        } else if (byte == '-') {
            name += "Minus";
        } else if (byte == '.') {
            name += "Point";
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "x%02X", byte);
            name += code;
        }
    }
    return name.empty() ? "Empty" : name;
}

inline std::string TestName(double number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return TestName(std::string_view(text));
}

} // namespace tumsvaldis::testing
