// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_form.h"

#include "box_filters.h"
#include "common/plain_text.h"
#include "texts/catalogue.h"

#include <algorithm>

namespace tumsvaldis {

namespace {

// Keeps the texts of the profile boxes in an array indexed by the enum's value, so the enumerators
// must run from zero without gaps. The constructor and Enter both pass text through PutIntoBox
// before storing it, and Ready judges the same Profile that Filled hands out.
std::size_t Slot(ProfileBox box) { return static_cast<std::size_t>(box); }

} // namespace

bool IsFilledIn(const Profile& profile)
{
    return !profile.vards.empty() && !profile.vecums.empty() && !profile.klicka.empty();
}

std::string BoxLabel(ProfileBox box)
{
    switch (box) {
    case ProfileBox::Name:
        return Tr("Vārds:");
    case ProfileBox::Age:
        return Tr("Vecums:");
    case ProfileBox::Nick:
        return Tr("Kļička:");
    }
    return {};
}

ProfileForm::ProfileForm(const std::vector<std::string>& fileLines, std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator))
{
    // Lines beyond the last box are ignored, and boxes without a line stay empty.
    const std::size_t count = std::min(fileLines.size(), kProfileBoxes.size());
    for (std::size_t i = 0; i < count; ++i) {
        Box(kProfileBoxes.at(i)) = PutIntoBox(kProfileBoxes.at(i), fileLines[i], decimalSeparator_).kept;
    }
}

const std::string& ProfileForm::Text(ProfileBox box) const { return texts_.at(Slot(box)); }

ProfileForm::Answer ProfileForm::Enter(ProfileBox box, std::string_view answer)
{
    const std::string_view typed = Trimmed(answer);
    StorableSplit entered = PutIntoBox(box, typed, decimalSeparator_);
    // Any kept text replaces the box's text, even if some letters were refused; those still go
    // back with Taken. The two failures below return before the box is touched.
    if (!entered.kept.empty()) {
        Box(box) = std::move(entered.kept);
    } else if (!typed.empty() && box == ProfileBox::Age) {
        return {Outcome::NotANumber, {}};
    } else if (!entered.refused.empty()) {
        return {Outcome::NotStorable, std::move(entered.refused)};
    }
    // Reached with nothing kept when the answer was blank or held only control characters. The
    // outcome then depends on the older text: Taken if the box had one, Empty if not.
    return {Text(box).empty() ? Outcome::Empty : Outcome::Taken, std::move(entered.refused)};
}

bool ProfileForm::Ready() const { return IsFilledIn(Filled()); }

Profile ProfileForm::Filled() const
{
    return {Text(ProfileBox::Name), Text(ProfileBox::Age), Text(ProfileBox::Nick)};
}

std::string& ProfileForm::Box(ProfileBox box) { return texts_.at(Slot(box)); }

} // namespace tumsvaldis
