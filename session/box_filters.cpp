// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_filters.h"

#include "encodings/cp1257.h"
#include "encodings/utf8.h"
#include "locale_number.h"
#include "texts/catalogue.h"
#include "texts/format.h"

namespace tumsvaldis {

namespace {

// Turns raw UTF-8 text into what a profile box may hold. PutIntoBox cuts the text first, then
// sends it down one of two paths: a name loses its control characters and is split by
// SplitStorable, an age is rewritten until it stops changing. Text is decoded to whole code points
// before it is cut or filtered, so no character is split.
constexpr char32_t kLastOfTheBasicPlane = 0xFFFF;

// As many whole characters as the box holds; a character beyond the basic plane takes two units.
std::string CutToLength(std::string_view text, std::size_t length)
{
    std::string cut;
    std::size_t units = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        units += character > kLastOfTheBasicPlane ? 2 : 1;
        // Nine letters and an emoji make 11 units, so a box of 10 keeps the nine letters and drops
        // the emoji whole.
        if (units > length) {
            break;
        }
        AppendUtf8(cut, character);
    }
    return cut;
}

} // namespace

std::string StandardAgeText(std::string_view text, std::string_view decimalSeparator)
{
    const auto number = ReadLocaleNumber(text, decimalSeparator);
    return number ? StandardNumberText(*number, decimalSeparator) : std::string();
}

std::string WithoutControlCharacters(std::string_view text)
{
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsControlCharacter);
    std::string printable;
    for (const char32_t character : characters) {
        AppendUtf8(printable, character);
    }
    return printable;
}

StorableSplit SplitStorable(std::string_view text)
{
    StorableSplit split;
    std::u32string refused;
    for (const char32_t letter : DecodeUtf8(text)) {
        if (Cp1257Holds(letter)) {
            AppendUtf8(split.kept, letter);
        } else if (refused.find(letter) == std::u32string::npos) {
            refused += letter;
            AppendUtf8(split.refused, letter);
        }
    }
    return split;
}

std::string RefusalNote(std::string_view refused)
{
    return Format(Tr("Nevar ierakstīt „{0}“: spēles faili to nevar saglabāt."), refused);
}

StorableSplit PutIntoBox(ProfileBox box, std::string_view text, std::string_view decimalSeparator)
{
    std::string kept = CutToLength(text, BoxLength(box));
    if (box != ProfileBox::Age) {
        // The cut came first, so a control character uses up length although it is removed here: a
        // tab and ten letters leave nine letters.
        return SplitStorable(WithoutControlCharacters(kept));
    }
    // One pass is not enough, since the cut can leave text that is no longer standard. With a
    // point as separator, "-.5" becomes "-0.5", is cut to "-0.", and the next pass makes it "0",
    // which stays. Text that is no number ends as the empty text.
    for (std::string standard = StandardAgeText(kept, decimalSeparator); standard != kept;
         standard = StandardAgeText(kept, decimalSeparator)) {
        kept = CutToLength(standard, kAgeLength);
    }
    return {kept, {}};
}

} // namespace tumsvaldis
