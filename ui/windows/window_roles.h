// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis::ui {

// Tells screen readers that the main window is a frame and the two dialogs are dialogs; a plain
// top-level widget would be announced as a mere filler. A spoken notice is a notification, as
// InstallSpokenNoticeRole says. Installing it again does nothing.
void InstallWindowRoles();

} // namespace tumsvaldis::ui
