/*
 * Holds the texts of the profile boxes and decides which answers may enter them. Lines of the file
 * come in through the constructor and typed answers through Enter, and both are stored by Put,
 * which cuts and normalises them. Enter refuses an unsuitable answer before Put is called, while a
 * file line has no one to report to and is made to fit. Ready should hold before Filled is used,
 * since Filled copies the boxes even when they are empty.
 */
#include "profile_form.h"

#include "common/plain_text.h"
#include "encodings/cp1257.h"
#include "encodings/utf8.h"

#include <algorithm>

namespace tumsvaldis::terminal {

namespace {

constexpr std::size_t kNameLength = 10;
constexpr std::size_t kAgeLength = 3;
constexpr std::size_t kNickLength = 10;

std::size_t Slot(ProfileBox box) { return static_cast<std::size_t>(box); }

std::size_t LengthOf(ProfileBox box) { return box == ProfileBox::Name ? kNameLength : kNickLength; }

// Without control characters, which would split the line the text is saved in, and cut to the
// box's length in characters.
std::string BoxText(std::string_view text, std::size_t length)
{
    // The cut is made on decoded characters, since one made on bytes could split a letter: "Jānis"
    // has 5 characters but 6 bytes.
    std::u32string characters = DecodeUtf8(text);
    // Removed before the cut, so that control characters use up none of the box's length.
    std::erase_if(characters, IsControlCharacter);
    characters.resize(std::min(characters.size(), length));
    std::string kept;
    for (const char32_t character : characters) {
        AppendUtf8(kept, character);
    }
    return kept;
}

bool Storable(std::string_view text)
{
    const std::u32string characters = DecodeUtf8(text);
    return std::all_of(characters.begin(), characters.end(), Cp1257Holds);
}

bool AllDigits(std::string_view text)
{
    // True for an empty text as well, which lets an empty age answer through Enter to keep the
    // offered age.
    return std::all_of(text.begin(), text.end(), [](char digit) { return digit >= '0' && digit <= '9'; });
}

// The number's standard text: no leading zeros.
std::string StandardNumber(std::string_view digits)
{
    const auto first = digits.find_first_not_of('0');
    // "007" gives "7", "000" gives "0", and an empty text stays empty.
    return first == std::string_view::npos ? (digits.empty() ? "" : "0") : std::string(digits.substr(first));
}

} // namespace

ProfileForm::ProfileForm(const std::vector<std::string>& fileLines)
{
    // Boxes without a line stay empty, and lines beyond the last box are ignored.
    const std::size_t count = std::min(fileLines.size(), kProfileBoxes.size());
    for (std::size_t i = 0; i < count; ++i) {
        Put(kProfileBoxes.at(i), fileLines[i]);
    }
}

const std::string& ProfileForm::Text(ProfileBox box) const { return texts_.at(Slot(box)); }

ProfileForm::Answer ProfileForm::Enter(ProfileBox box, std::string_view answer)
{
    const std::string_view typed = Trimmed(answer);
    if (box == ProfileBox::Age && !AllDigits(typed)) {
        return Answer::NotDigits;
    }
    // The whole answer is checked, before the cut: a letter that cannot be stored is refused even
    // past the box's length.
    if (!Storable(typed)) {
        return Answer::NotStorable;
    }
    if (!typed.empty()) {
        Put(box, typed);
    }
    return Text(box).empty() ? Answer::Empty : Answer::Taken;
}

bool ProfileForm::Ready() const
{
    return std::none_of(texts_.begin(), texts_.end(), [](const std::string& text) { return text.empty(); });
}

Profile ProfileForm::Filled() const
{
    return {Text(ProfileBox::Name), Text(ProfileBox::Age), Text(ProfileBox::Nick)};
}

void ProfileForm::Put(ProfileBox box, std::string_view text)
{
    if (box != ProfileBox::Age) {
        texts_.at(Slot(box)) = BoxText(text, LengthOf(box));
        return;
    }
    // The cut comes before the digit check and the zeros go last: "0042" becomes "004", then "4".
    // A file line "12a" empties the box.
    const std::string digits = BoxText(Trimmed(text), kAgeLength);
    texts_.at(Slot(box)) = AllDigits(digits) ? StandardNumber(digits) : std::string();
}

std::string_view BoxLabel(ProfileBox box)
{
    switch (box) {
    case ProfileBox::Name:
        return "Vārds:";
    case ProfileBox::Age:
        return "Vecums:";
    case ProfileBox::Nick:
        return "Kļička:";
    }
    return {};
}

} // namespace tumsvaldis::terminal
