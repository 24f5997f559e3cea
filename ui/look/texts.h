// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/format.h"

#include <QString>

#include <string_view>

namespace tumsvaldis::ui {

// A text of the game's catalogue in the player's language, for a window; it is looked up as the
// window is built. Qt's own texts come from Qt's translations.
QString TrQ(std::string_view text);

// A sentence looked up with TrQ, with its numbers and names put in as Format puts them:
// FormatQ(TrQ("Aizpildi: {0}"), names).
template <typename... Values> QString FormatQ(const QString& sentence, const Values&... values)
{
    return QString::fromStdString(Format(sentence.toStdString(), values...));
}

} // namespace tumsvaldis::ui
