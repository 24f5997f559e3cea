// SPDX-License-Identifier: GPL-3.0-or-later
// clear_chm_stamps: sets to zero the compile times in a compiled help file, in place, so that a
// build of the same pages gives the same file whenever it runs.
#include "tools/chm_stamps.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// chmcmd's help files are a few hundred kilobytes; anything far larger is not one of them.
constexpr std::streamsize kLargestHelpFile = 64L * 1024 * 1024;

bool ReadWhole(const char* path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.resize(kLargestHelpFile + 1);
    in.read(bytes.data(), kLargestHelpFile + 1);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return in.eof() && !in.bad() && in.gcount() <= kLargestHelpFile;
}

bool WriteWhole(const char* path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: clear_chm_stamps HELP_FILE\n", stderr);
        return 2;
    }
    std::string bytes;
    if (!ReadWhole(argv[1], bytes) || !tumsvaldis::tools::ClearChmStamps(bytes)
        || !WriteWhole(argv[1], bytes)) {
        std::fprintf(stderr, "clear_chm_stamps: %s is no help file whose times could be cleared\n", argv[1]);
        return 1;
    }
    return 0;
}
