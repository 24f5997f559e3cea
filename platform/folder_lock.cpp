#include "platform/folder_lock.h"

#include "texts/catalogue.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tumsvaldis::platform {

FolderLock::FolderLock(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        outcome_ = Outcome::Taken;
        return;
    }
    outcome_ = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    ::close(descriptor);
}

FolderLock::~FolderLock()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::string HeldElsewhereText() { return Tr("Tumsvaldis jau darbojas šajā mapē!"); }

} // namespace tumsvaldis::platform
