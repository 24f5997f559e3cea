// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/chm_archive.h"
#include "tests/support/file_bytes.h"
#include "tools/chm_stamps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace tumsvaldis::tools {
namespace {

using tumsvaldis::testing::FileBytes;

std::uint32_t Word(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // The lowest byte comes first in the file, so the loop runs from byte 3 down to 0: the bytes
    // 01 02 00 00 give 0x0201, or 513. The cast keeps bytes from 0x80 up from turning negative,
    // and at() throws when the word reaches past the end.
    for (std::size_t byte = 4; byte-- > 0;) {
        value = (value << 8U) | static_cast<unsigned char>(bytes.at(at + byte));
    }
    return value;
}

// The header's time, at 0x10 of the ITSF header.
std::uint32_t HeaderStamp(const std::string& bytes) { return Word(bytes, 0x10); }

// Entry 10 of the help file's "#SYSTEM", as the viewer's reader finds it; nothing without one.
std::optional<std::uint32_t> SystemStamp(const std::filesystem::path& path)
{
    const auto system = viewer::ChmArchive(FileBytes(path)).Read("/#SYSTEM");
    if (!system) {
        return std::nullopt;
    }
    // The entries begin at offset 4. Each is a two-byte code, a two-byte length, both lowest byte
    // first, and then that many bytes of data. The condition makes sure that the code and the
    // length can be read.
    for (std::size_t at = 4; at + 4 <= system->size();) {
        const auto code = static_cast<unsigned char>((*system)[at])
            | (static_cast<unsigned char>((*system)[at + 1]) << 8U);
        const auto length = static_cast<unsigned char>((*system)[at + 2])
            | (static_cast<unsigned char>((*system)[at + 3]) << 8U);
        // An entry 10 of another length is passed over like the rest.
        if (code == 10 && length == 4) {
            return Word(*system, at + 4);
        }
        // Even an entry without data moves on by 4, so the loop ends. One at offset 4 with 4 bytes
        // of data leads to offset 12.
        at += 4 + length;
    }
    return std::nullopt;
}

class ChmStampsTest : public ::testing::Test {
protected:
    // chmcmd's own output, with the times it compiled at: the test book is not cleared.
    const std::string compiled_ = FileBytes(TUMSVALDIS_BOOK_WITHOUT_CONTENTS);
    const std::filesystem::path scratch_ = std::filesystem::path(::testing::TempDir()) / "cleared.chm";

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read back at once.
    void WriteScratch(const std::string& bytes) const { std::ofstream(scratch_, std::ios::binary) << bytes; }
};

TEST_F(ChmStampsTest, ClearsBothTimesAndNothingElse)
{
    // Were either time zero from the start, the checks after clearing would prove nothing.
    ASSERT_NE(HeaderStamp(compiled_), 0U);
    ASSERT_NE(SystemStamp(TUMSVALDIS_BOOK_WITHOUT_CONTENTS).value_or(0), 0U);
    std::string cleared = compiled_;
    ASSERT_TRUE(ClearChmStamps(cleared));
    WriteScratch(cleared);

    EXPECT_EQ(HeaderStamp(cleared), 0U);
    // A missing entry gives no value, which is not equal to 0, so the entry must still be there
    // with its time zeroed.
    EXPECT_EQ(SystemStamp(scratch_), 0U);
    // The loop below indexes both strings by one position, so a difference in size has to stop the
    // test here.
    ASSERT_EQ(cleared.size(), compiled_.size());
    std::size_t changed = 0;
    for (std::size_t at = 0; at < cleared.size(); ++at) {
        changed += cleared[at] != compiled_[at] ? 1 : 0;
    }
    // Two times of four bytes each make 8 at most; a byte that was zero already does not count as
    // changed.
    EXPECT_LE(changed, 8U);
    const viewer::ChmArchive original(FileBytes(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));
    const viewer::ChmArchive archive(FileBytes(scratch_));
    EXPECT_EQ(archive.FilePaths(), original.FilePaths());
    EXPECT_EQ(archive.Read("/sakums.html"), original.Read("/sakums.html"));
}

TEST_F(ChmStampsTest, TheBuiltHelpFilesCarryNoCompileTime)
{
    for (const char* path : {TUMSVALDIS_HELP_FILE, TUMSVALDIS_ENGLISH_HELP_FILE}) {
        EXPECT_EQ(HeaderStamp(FileBytes(path)), 0U) << path;
        EXPECT_EQ(SystemStamp(path), 0U) << path;
    }
}

// A change to the compiled file that leaves it no help file whose parts lie where its headers say.
struct Damage {
    const char* name;
    std::size_t at;
    // Written over as many bytes from `at`, so the damage shifts nothing behind it; when empty,
    // nothing is overwritten.
    std::string bytes;
    // The size the file is cut to after the overwrite; a file shorter than this stays as long as
    // it is.
    std::size_t keep;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedChmTest : public ChmStampsTest, public ::testing::WithParamInterface<Damage> { };

TEST_P(DamagedChmTest, IsLeftAsItWas)
{
    std::string damaged = compiled_;
    damaged.replace(GetParam().at, GetParam().bytes.size(), GetParam().bytes);
    damaged.resize(std::min(damaged.size(), GetParam().keep));
    const std::string before = damaged;
    EXPECT_FALSE(ClearChmStamps(damaged));
    EXPECT_EQ(damaged, before);
}

constexpr std::size_t kWhole = std::string::npos;
// Eight bytes of 0x7F make a huge 64-bit number in either byte order, and one that stays positive
// when read as signed.
const std::string kHuge(8, '\x7F');

// The first three cases only cut the file and the others only overwrite bytes. Values with zero
// bytes are given with their length, since a plain literal would end at the first zero.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedChmTest,
    ::testing::Values(Damage {"Empty", 0, "", 0}, Damage {"HeaderOnly", 0, "", 0x60},
        Damage {"CutInTheDirectory", 0, "", 0x200}, Damage {"NoSignature", 0, "ITSX", kWhole},
        Damage {"AnotherVersion", 4, std::string("\x02\0\0\0", 4), kWhole},
        Damage {"DirectoryBeyondTheEnd", 0x48, kHuge, kWhole},
        Damage {"ContentBeyondTheEnd", 0x58, kHuge, kWhole},
        Damage {"NoDirectorySignature", 0x78, "ITSX", kWhole},
        Damage {"ChunksOfNoSize", 0x78 + 0x10, std::string(4, '\0'), kWhole},
        Damage {"ChunksBeyondTheDirectory", 0x78 + 0x08, std::string("\xFF\xFF\0\0", 4), kWhole}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::tools
