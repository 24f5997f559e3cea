// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file.h"

#include "encodings/cp1257.h"

#include <algorithm>
#include <streambuf>
#include <string_view>

namespace tumsvaldis {

namespace {

using Traits = std::streambuf::traits_type;

// The bytes a stream buffer already holds, read in place instead of one call at a time. The
// members are the buffer's own protected ones, reached through a class derived from it.
class HeldBytes final : public std::streambuf {
public:
    static std::string_view Of(const std::streambuf& buffer)
    {
        const char* begin = (buffer.*&HeldBytes::gptr)();
        const char* end = (buffer.*&HeldBytes::egptr)();
        return begin == nullptr ? std::string_view()
                                : std::string_view(begin, static_cast<std::size_t>(end - begin));
    }

    // Passes over that many of the held bytes, at most as many as the buffer holds.
    static void Skip(std::streambuf& buffer, std::size_t count)
    {
        (buffer.*&HeldBytes::gbump)(static_cast<int>(count));
    }
};

// Where the first line break stands in the bytes, or their size: a search for each of the two
// letters, as a line holds a carriage return only at its end if at all.
std::size_t FirstLineBreak(std::string_view bytes)
{
    const std::size_t lineFeed = std::min(bytes.find('\n'), bytes.size());
    return std::min(bytes.substr(0, lineFeed).find('\r'), lineFeed);
}

} // namespace

LineReader::LineReader(std::istream& input, ReadBounds bounds)
    : input_(input)
    , bounds_(bounds)
    , linesLeft_(bounds.lines)
    , bytesLeft_(bounds.fileBytes)
{ }

// A buffer read to its bound is taken to have ended there, and so is one that fails to read,
// which also leaves the stream bad().
Traits::int_type LineReader::TakeByte(std::streambuf& buffer)
{
    if (bytesLeft_ == 0) {
        return Traits::eof();
    }
    try {
        const Traits::int_type next = buffer.sbumpc();
        if (!Traits::eq_int_type(next, Traits::eof())) {
            --bytesLeft_;
        }
        return next;
    } catch (...) {
        input_.setstate(std::ios_base::badbit);
        return Traits::eof();
    }
}

bool LineReader::NextByteIs(std::streambuf& buffer, char expected)
{
    if (bytesLeft_ == 0) {
        return false;
    }
    try {
        return Traits::eq_int_type(buffer.sgetc(), Traits::to_int_type(expected));
    } catch (...) {
        input_.setstate(std::ios_base::badbit);
        return false;
    }
}

// Keeps the bytes of a line up to the line bound, noting a line cut there.
void LineReader::Keep(std::string_view run, std::string& bytes)
{
    const std::size_t room = bounds_.lineBytes - std::min(bytes.size(), bounds_.lineBytes);
    bytes.append(run.substr(0, room));
    if (run.size() > room) {
        lastLineCut_ = true;
    }
}

// Takes the bytes the buffer already holds up to the next line break, within the file bound; false
// when there were none.
bool LineReader::TakeHeldRun(std::streambuf& buffer, std::string& bytes)
{
    constexpr std::size_t kLargestStep = 1 << 20;
    const std::string_view held = HeldBytes::Of(buffer).substr(0, std::min(bytesLeft_, kLargestStep));
    const std::size_t run = FirstLineBreak(held);
    if (run == 0) {
        return false;
    }
    Keep(held.substr(0, run), bytes);
    HeldBytes::Skip(buffer, run);
    bytesLeft_ -= run;
    return true;
}

// Appends the bytes of one line, up to the line bound, and consumes its line break. The bytes the
// buffer holds are taken a run at a time, the rest one at a time.
LineReader::LineEnd LineReader::ReadLineBytes(std::streambuf& buffer, std::string& bytes)
{
    bool anyByte = false;
    for (;;) {
        anyByte = TakeHeldRun(buffer, bytes) || anyByte;
        const auto next = TakeByte(buffer);
        if (Traits::eq_int_type(next, Traits::eof())) {
            return anyByte ? LineEnd::kEndOfInput : LineEnd::kNoLine;
        }
        anyByte = true;
        const char byte = Traits::to_char_type(next);
        if (byte == '\n') {
            return LineEnd::kLineBreak;
        }
        if (byte == '\r') {
            if (NextByteIs(buffer, '\n')) {
                TakeByte(buffer);
            }
            return LineEnd::kLineBreak;
        }
        Keep(std::string_view(&byte, 1), bytes);
    }
}

std::optional<std::string> LineReader::Next()
{
    std::optional<std::string> bytes = NextBytes();
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeCp1257(*bytes);
}

std::optional<std::string> LineReader::NextBytes()
{
    std::string bytes;
    if (!NextBytesInto(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

bool LineReader::NextBytesInto(std::string& bytes)
{
    lastLineCut_ = false;
    bytes.clear();
    std::streambuf* buffer = input_.rdbuf();
    if (buffer == nullptr || !input_.good() || linesLeft_ == 0) {
        return false;
    }
    const LineEnd end = ReadLineBytes(*buffer, bytes);
    if (end != LineEnd::kLineBreak) {
        input_.setstate(std::ios_base::eofbit);
    }
    if (end == LineEnd::kNoLine) {
        return false;
    }
    --linesLeft_;
    return true;
}

std::string EncodeLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (std::string line : lines) {
        std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
        bytes += EncodeCp1257(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace tumsvaldis
