// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file.h"

#include "encodings/cp1257.h"

#include <algorithm>
#include <streambuf>

namespace tumsvaldis {

namespace {

using Traits = std::streambuf::traits_type;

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

// Appends the bytes of one line, up to the line bound, and consumes its line break.
LineReader::LineEnd LineReader::ReadLineBytes(std::streambuf& buffer, std::string& bytes)
{
    auto next = TakeByte(buffer);
    if (Traits::eq_int_type(next, Traits::eof())) {
        return LineEnd::kNoLine;
    }
    for (; !Traits::eq_int_type(next, Traits::eof()); next = TakeByte(buffer)) {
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
        if (bytes.size() < bounds_.lineBytes) {
            bytes.push_back(byte);
        } else {
            lastLineCut_ = true;
        }
    }
    return LineEnd::kEndOfInput;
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
