#pragma once

#include <QString>

#include <string_view>

namespace tumsvaldis::ui {

// A text of the game's catalogue in the player's language, for a window; it is looked up as the
// window is built. Qt's own texts come from Qt's translations.
QString TrQ(std::string_view text);

} // namespace tumsvaldis::ui
