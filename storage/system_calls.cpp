// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tumsvaldis {

// Passes each request straight on to the system call behind it, leaving the result and errno
// untouched. Nothing is retried or completed here: an interrupted call or a short write comes back
// as it is, and callers such as WriteAll deal with it. The one object that RealSystemCalls hands
// out holds no data, so its users share nothing through it.
int SystemCalls::Openat(int folder, const char* path, int flags, mode_t mode)
{
    return ::openat(folder, path, flags, mode);
}

ssize_t SystemCalls::Read(int descriptor, void* buffer, std::size_t size)
{
    return ::read(descriptor, buffer, size);
}

ssize_t SystemCalls::Write(int descriptor, const void* bytes, std::size_t size)
{
    return ::write(descriptor, bytes, size);
}

ssize_t SystemCalls::Pread(int descriptor, void* buffer, std::size_t size, off_t offset)
{
    return ::pread(descriptor, buffer, size, offset);
}

int SystemCalls::Ftruncate(int descriptor, off_t size) { return ::ftruncate(descriptor, size); }

int SystemCalls::Fsync(int descriptor) { return ::fsync(descriptor); }

int SystemCalls::Fstat(int descriptor, struct stat* status) { return ::fstat(descriptor, status); }

int SystemCalls::Fstatat(int folder, const char* path, struct stat* status, int flags)
{
    return ::fstatat(folder, path, status, flags);
}

int SystemCalls::Fchmod(int descriptor, mode_t mode) { return ::fchmod(descriptor, mode); }

int SystemCalls::Close(int descriptor) { return ::close(descriptor); }

int SystemCalls::Renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    return ::renameat(fromFolder, from, toFolder, to);
}

// With no flags the call removes files and links, but fails on a folder.
int SystemCalls::Unlinkat(int folder, const char* path) { return ::unlinkat(folder, path, 0); }

SystemCalls& RealSystemCalls()
{
    // Built at the first call and kept until the program ends, so references to it may be stored.
    static SystemCalls calls;
    return calls;
}

} // namespace tumsvaldis
