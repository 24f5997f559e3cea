#pragma once

#include "game/profile_file.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::terminal {

// The three boxes of the profile dialog, asked in this order.
enum class ProfileBox { Name, Age, Nick };

inline constexpr std::array kProfileBoxes {ProfileBox::Name, ProfileBox::Age, ProfileBox::Nick};

// What the profile dialog holds between two games: a name and a nickname of at most 10 characters
// and an age of at most 3 digits, each box keeping what its window counterpart would keep.
class ProfileForm {
public:
    // The lines of the profile file fill the boxes in order, as the dialog's load does.
    explicit ProfileForm(const std::vector<std::string>& fileLines);

    const std::string& Text(ProfileBox box) const;

    enum class Answer {
        Taken,
        // The age box takes digits only.
        NotDigits,
        // A letter the game's files cannot hold (Windows-1257): the box keeps what it had, so the
        // name saved is never other than the name typed.
        NotStorable,
        // The box is empty and the answer left it so.
        Empty,
    };
    // An empty answer keeps the box's text, the one offered; another is cut to the box's length.
    Answer Enter(ProfileBox box, std::string_view answer);

    // "&Gatavs" may be pressed: every box holds something.
    bool Ready() const;
    Profile Filled() const;

private:
    void Put(ProfileBox box, std::string_view text);

    std::array<std::string, kProfileBoxes.size()> texts_;
};

// The label the dialog puts before the box.
std::string_view BoxLabel(ProfileBox box);

} // namespace tumsvaldis::terminal
