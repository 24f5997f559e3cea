// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <sys/stat.h>
#include <sys/types.h>

namespace tumsvaldis {

// The system calls through which the data files reach the disk. Each one does what the system
// call of its name does and reports failure the same way (-1 and errno). Tests derive from it to
// make single calls fail where the machine cannot be made to fail them.
class SystemCalls {
public:
    SystemCalls() = default;
    SystemCalls(const SystemCalls&) = delete;
    SystemCalls& operator=(const SystemCalls&) = delete;
    SystemCalls(SystemCalls&&) = delete;
    SystemCalls& operator=(SystemCalls&&) = delete;
    virtual ~SystemCalls() = default;

    virtual int Openat(int folder, const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int descriptor, void* buffer, std::size_t size);
    virtual ssize_t Write(int descriptor, const void* bytes, std::size_t size);
    virtual ssize_t Pread(int descriptor, void* buffer, std::size_t size, off_t offset);
    virtual int Ftruncate(int descriptor, off_t size);
    virtual int Fsync(int descriptor);
    virtual int Fstat(int descriptor, struct stat* status);
    virtual int Fstatat(int folder, const char* path, struct stat* status, int flags);
    virtual int Fchmod(int descriptor, mode_t mode);
    virtual int Close(int descriptor);
    virtual int Renameat(int fromFolder, const char* from, int toFolder, const char* to);
    virtual int Unlinkat(int folder, const char* path);
};

// The calls as the system makes them.
SystemCalls& RealSystemCalls();

} // namespace tumsvaldis
