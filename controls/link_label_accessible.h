// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis::controls {

// Lets screen readers see each link label as a link named by its caption, which their press
// action opens. Installing it again does nothing.
void InstallLinkLabelAccessibility();

} // namespace tumsvaldis::controls
