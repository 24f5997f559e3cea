// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumsvaldis::controls {

// A font as settings describe it, independent of any window toolkit.
struct FontSetting {
    std::string face;
    double points = 8.25;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 0;

    bool operator==(const FontSetting&) const = default;
};

} // namespace tumsvaldis::controls
