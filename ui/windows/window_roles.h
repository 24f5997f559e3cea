#pragma once

namespace tumsvaldis::ui {

// Tells screen readers that the main window is a frame and the two dialogs are dialogs; a plain
// top-level widget would be announced as a mere filler. Installing it again does nothing.
void InstallWindowRoles();

} // namespace tumsvaldis::ui
