// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_lock.h"

#include "platform/private_folder.h"
#include "texts/catalogue.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumsvaldis::platform {

namespace {

constexpr mode_t kOwnerOnly = 0600;

// Never through a link, and never a pipe or a device, which could hold the start or answer to
// being opened. Opened for writing, which a file system that locks through its server asks of an
// exclusive lock.
int OpenLockFile(const std::string& folder)
{
    const std::optional<std::string> path = FolderLockPath(folder);
    if (!path || !PrivateFolder()) {
        return -1;
    }
    const int descriptor = ::open(
        path->c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kOwnerOnly);
    struct stat status { };
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

std::optional<std::string> FolderLockPath(const std::string& folder)
{
    const std::optional<std::string> key = FolderKey(folder);
    if (!key) {
        return std::nullopt;
    }
    return PrivateFolderPath(::geteuid()) + '/' + *key + ".lock";
}

FolderLock::FolderLock(const std::string& folder)
    : outcome_(Lock(OpenLockFile(folder)))
{ }

FolderLock::~FolderLock()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

// Keeps the descriptor when it is locked, and closes it otherwise.
FolderLock::Outcome FolderLock::Lock(int descriptor)
{
    if (descriptor < 0) {
        return Outcome::Unavailable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        return Outcome::Taken;
    }
    const Outcome outcome = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    ::close(descriptor);
    return outcome;
}

std::string HeldElsewhereText() { return Tr("Tumsvaldis jau darbojas šajā mapē!"); }

std::string UnavailableText()
{
    return Tr(
        "Tumsvaldis nevar sākties šajā mapē: nav iespējams nodrošināt, ka tajā darbojas tikai viena spēle.");
}

} // namespace tumsvaldis::platform
