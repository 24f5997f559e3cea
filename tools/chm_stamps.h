// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumsvaldis::tools {

// Sets to zero the two times a CHM compiler writes into a compiled help file, the one in the
// file's ITSF header and entry 10 of its "#SYSTEM" file, so that the same pages compile to the same
// bytes at any time. Returns false and leaves the bytes as they were when they are no help file
// whose parts lie where its headers say; a help file without entry 10 gets its header's time
// cleared.
bool ClearChmStamps(std::string& bytes);

} // namespace tumsvaldis::tools
