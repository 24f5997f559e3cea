// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/storage/unprivileged.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tumsvaldis::testing {

namespace {

// Runs a check in a forked child that first gives up superuser rights, if it has them. The child
// reports only through its exit code, which the parent waits for and turns into the result.
// Whatever else the check changes in memory is lost with the child.
bool BecomeUnprivileged(const char* folder)
{
    if (::geteuid() != 0) {
        return true;
    }
    const passwd* nobody = ::getpwnam("nobody");
    // The user changes last: the steps before it need the superuser's rights, which setresuid
    // gives up.
    return nobody != nullptr && ::chown(folder, nobody->pw_uid, nobody->pw_gid) == 0
        && ::setgroups(0, nullptr) == 0 && ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) == 0
        && ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) == 0;
}

} // namespace

bool HoldsForAnUnprivilegedUser(const char* folder, const std::function<bool()>& check)
{
    constexpr int kHeld = 0;
    constexpr int kFailed = 1;
    constexpr int kNoUser = 2;
    const pid_t child = ::fork();
    if (child == 0) {
        if (!BecomeUnprivileged(folder)) {
            ::_exit(kNoUser);
        }
        ::_exit(check() ? kHeld : kFailed);
    }
    int status = 0;
    // A child killed by a signal has no exit code to read.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the unprivileged check did not run to its end";
        return false;
    }
    if (WEXITSTATUS(status) == kNoUser) {
        ADD_FAILURE() << "the superuser could not become the user \"nobody\"";
        return false;
    }
    return WEXITSTATUS(status) == kHeld;
}

} // namespace tumsvaldis::testing
