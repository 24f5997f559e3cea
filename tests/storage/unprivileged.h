// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tumsvaldis::testing {

// Runs the check in a child process as a user whom file permissions bind: the caller itself,
// or "nobody" when the caller is the superuser. The child gets ownership of `folder` first.
// True when the check held. When the superuser cannot become "nobody", the calling test fails.
bool HoldsForAnUnprivilegedUser(const char* folder, const std::function<bool()>& check);

} // namespace tumsvaldis::testing
