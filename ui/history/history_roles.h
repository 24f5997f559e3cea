// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis::ui {

// What a screen reader is told the history's parts are: the history window a window, each of its
// pictures a chart.
void InstallHistoryRoles();

} // namespace tumsvaldis::ui
