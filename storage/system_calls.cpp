#include "system_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tumsvaldis {

int SystemCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t SystemCalls::Read(int descriptor, void* buffer, std::size_t size)
{
    return ::read(descriptor, buffer, size);
}

ssize_t SystemCalls::Write(int descriptor, const void* bytes, std::size_t size)
{
    return ::write(descriptor, bytes, size);
}

int SystemCalls::Fsync(int descriptor) { return ::fsync(descriptor); }

int SystemCalls::Fstat(int descriptor, struct stat* status) { return ::fstat(descriptor, status); }

int SystemCalls::Fchmod(int descriptor, mode_t mode) { return ::fchmod(descriptor, mode); }

int SystemCalls::Close(int descriptor) { return ::close(descriptor); }

int SystemCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

int SystemCalls::Unlink(const char* path) { return ::unlink(path); }

SystemCalls& RealSystemCalls()
{
    static SystemCalls calls;
    return calls;
}

} // namespace tumsvaldis
