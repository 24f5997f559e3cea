// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/texts.h"

#include "texts/catalogue.h"

namespace tumsvaldis::ui {

// Converts the text Tr returns, read as UTF-8, to a QString.
QString TrQ(std::string_view text) { return QString::fromStdString(Tr(text)); }

} // namespace tumsvaldis::ui
