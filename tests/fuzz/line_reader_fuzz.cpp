// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader with its Windows-1257 decoding, under bounds taken from the input.
#include "encodings/cp1257.h"
#include "encodings/utf8.h"
#include "storage/text_file.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tumsvaldis;
    FuzzedDataProvider input(data, size);
    // Any bound may be zero. The braces evaluate from left to right, so the same input gives the
    // same bounds in each run.
    const ReadBounds bounds {input.ConsumeIntegralInRange<std::size_t>(0, 16),
        input.ConsumeIntegralInRange<std::size_t>(0, 64), input.ConsumeIntegralInRange<std::size_t>(0, 2048)};
    std::istringstream file(input.ConsumeRemainingBytesAsString());

    LineReader reader(file, bounds);
    std::vector<std::string> lines;
    while (auto line = reader.Next()) {
        lines.push_back(*line);
    }
    // A reader that has ended must stay ended when asked again.
    if (reader.Next() || lines.size() > bounds.lines) {
        std::abort();
    }
    for (const std::string& line : lines) {
        // Length is counted in decoded characters, not UTF-8 bytes: "ā" takes two bytes in the
        // string but counts as one.
        if (DecodeUtf8(line).size() > bounds.lineBytes || line.find_first_of("\r\n") != std::string::npos) {
            std::abort();
        }
        // What the writers make of a read line reads back as itself.
        const std::string bytes = EncodeCp1257(line);
        if (EncodeCp1257(DecodeCp1257(bytes)) != bytes) {
            std::abort();
        }
    }
    std::istringstream written(EncodeLines(lines));
    // The line count is exactly what was written, and the last bound is raised to 1 MiB, far
    // beyond 16 lines of 64 characters, so that it cannot cut the second read short.
    LineReader again(written, {lines.size(), bounds.lineBytes, std::size_t {1} << 20U});
    for (const std::string& line : lines) {
        const auto reread = again.Next();
        if (!reread || EncodeCp1257(*reread) != EncodeCp1257(line)) {
            std::abort();
        }
    }
    return 0;
}
