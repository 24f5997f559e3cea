// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/link_label_model.h"
#include "controls/setting_values.h"
#include "tests/support/test_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tumsvaldis::controls {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tumsvaldis::testing::TestName;

// An OLE colour keeps red in its lowest byte and blue in its third, the reverse of the RRGGBB
// order of the web.
constexpr OleColour kRed = 0x000000FF;
constexpr OleColour kBlue = 0x00FF0000;

// Logs what the label does to its surface and its container, one line each.
class LoggingView final : public LinkLabelView {
public:
    // Tests compare the whole list, so the order of the calls and any call too many count as well.
    std::vector<std::string> log;

    void Repaint() override { log.emplace_back("repaint"); }
    void EnableInput(bool enabled) override { log.push_back(enabled ? "enable" : "disable"); }
    void PropertyChanged(std::string_view name) override { log.push_back("changed " + std::string(name)); }
};

const FontSetting kAmbientFont {"Courier New", 8.25, 400, false, false, false, 186};
const Ambient kAmbient {kAmbientFont, system_colour::kButtonFace, system_colour::kButtonText};
// Differs from the ambient font in its weight alone, 700 against 400, so a label that kept the
// ambient font can't pass for one that took this one.
const FontSetting kLinkFont {"Courier New", 8.25, 700, false, false, false, 186};

class LinkLabelModelTest : public ::testing::Test {
protected:
    // Must be declared before the label, which is given a reference to it on construction.
    LoggingView view;
    LinkLabelModel label {view, kAmbient};

    // A label as placed on its window, sized in twips, with its log cleared.
    void Place(int widthTwips = 2055, int heightTwips = 255)
    {
        // InitNew reports each property it sets; clearing the log afterwards leaves a test with
        // its own calls only.
        label.InitNew("XLinkLabel1");
        label.Resize(widthTwips, heightTwips);
        view.log.clear();
    }
};

struct Write {
    const char* property;
    std::function<void(LinkLabelModel&)> write;
    std::function<bool(const LinkLabelModel&)> stored;
    // Since nullptr makes an empty std::function, the test can tell the two kinds of property
    // apart with a plain if.
    std::function<bool(const LinkSurface&)> applied; // nullptr: the surface stays as it was
    std::vector<std::string> log;
};

// Names the failing case by its property; the std::function members have no readable form.
void PrintTo(const Write& write, std::ostream* out) { *out << write.property; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PropertyWrite : public LinkLabelModelTest, public ::testing::WithParamInterface<Write> { };

TEST_P(PropertyWrite, StoresAppliesRepaintsAndReportsAsItsRuleSays)
{
    Place();
    label.MouseMove(10, 10); // the hover look must not keep a normal value off the surface
    // Taken after the pointer has entered, so "unchanged" below means that the hover look is still
    // on the surface.
    const LinkSurface before = label.Surface();
    view.log.clear();

    GetParam().write(label);

    EXPECT_TRUE(GetParam().stored(label));
    if (GetParam().applied) {
        EXPECT_TRUE(GetParam().applied(label.Surface()));
    } else {
        // For a property that isn't shown at once, the colours and the font must be what they were
        // before the write.
        EXPECT_EQ(label.Surface().backColour, before.backColour);
        EXPECT_EQ(label.Surface().textColour, before.textColour);
        EXPECT_EQ(label.Surface().font, before.font);
    }
    EXPECT_EQ(view.log, GetParam().log);
}

// The normal values, the background and the font reach the surface even under the pointer, while
// the hover values are stored and cause a repaint without changing it. URL has no visible part, so
// it is reported without a repaint, and Enabled switches the input instead. NormUnderline is
// written with the value it already has; the case still shows an effect, because the hover look
// had underlined the font.
INSTANTIATE_TEST_SUITE_P(LinkLabel, PropertyWrite,
    ::testing::Values(
        Write {"BackColor", [](auto& l) { l.SetBackColor(kRed); },
            [](const auto& l) { return l.BackColor() == kRed; },
            [](const auto& s) { return s.backColour == kRed; }, {"repaint", "changed BackColor"}},
        Write {"NormTextColor", [](auto& l) { l.SetNormTextColor(kRed); },
            [](const auto& l) { return l.NormTextColor() == kRed; },
            [](const auto& s) { return s.textColour == kRed; }, {"repaint", "changed NormTextColor"}},
        Write {"HoverTextColor", [](auto& l) { l.SetHoverTextColor(kRed); },
            [](const auto& l) { return l.HoverTextColor() == kRed; }, nullptr,
            {"repaint", "changed HoverTextColor"}},
        Write {"NormUnderline", [](auto& l) { l.SetNormUnderline(false); },
            [](const auto& l) { return !l.NormUnderline(); }, [](const auto& s) { return !s.font.underline; },
            {"repaint", "changed NormUnderline"}},
        Write {"HoverUnderline", [](auto& l) { l.SetHoverUnderline(false); },
            [](const auto& l) { return !l.HoverUnderline(); }, nullptr,
            {"repaint", "changed HoverUnderline"}},
        Write {"Font", [](auto& l) { l.SetFont(kLinkFont); },
            [](const auto& l) { return l.Font() == kLinkFont; },
            [](const auto& s) { return s.font == kLinkFont; }, {"repaint", "changed Font"}},
        Write {"Caption", [](auto& l) { l.SetCaption("x@example.org"); },
            [](const auto& l) { return l.Caption() == "x@example.org"; }, nullptr,
            {"repaint", "changed Caption"}},
        Write {"URL", [](auto& l) { l.SetURL("mailto:x@example.org"); },
            [](const auto& l) { return l.URL() == "mailto:x@example.org"; }, nullptr, {"changed URL"}},
        Write {"Enabled", [](auto& l) { l.SetEnabled(false); }, [](const auto& l) { return !l.Enabled(); },
            nullptr, {"disable", "changed Enabled"}}),
    [](const auto& info) { return std::string(info.param.property); });

TEST_F(LinkLabelModelTest, ANewlyPlacedLabelTakesTheAmbientLookAndItsOwnNameAsCaption)
{
    // Called directly and not through Place, which would clear the log that is checked at the end.
    label.InitNew("XLinkLabel7");
    EXPECT_EQ(label.Font(), kAmbientFont);
    EXPECT_EQ(label.BackColor(), system_colour::kButtonFace);
    EXPECT_EQ(label.NormTextColor(), system_colour::kButtonText);
    EXPECT_EQ(label.HoverTextColor(), system_colour::kButtonText);
    EXPECT_EQ(label.URL(), LinkLabelModel::kDefaultUrl);
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(label.Caption(), "XLinkLabel7");
    EXPECT_FALSE(label.NormUnderline());
    EXPECT_TRUE(label.HoverUnderline());
    // Fixes the order of the writes: the font first, the underlines after it, since each underline
    // is applied on top of the font. It also shows that constructing the label logs nothing, as
    // the log is not cleared beforehand.
    EXPECT_THAT(view.log,
        ElementsAre("repaint", "changed Font", "repaint", "changed BackColor", "repaint",
            "changed NormTextColor", "repaint", "changed HoverTextColor", "changed URL", "enable",
            "changed Enabled", "repaint", "changed Caption", "repaint", "changed NormUnderline", "repaint",
            "changed HoverUnderline"));
}

TEST_F(LinkLabelModelTest, HoverSwitchesOnceOnEnteringAndOnceOnLeaving)
{
    Place(150, 60);
    label.SetHoverTextColor(kBlue);
    // Drops the entry from setting the colour, so that the repaints counted below come from the
    // pointer alone.
    view.log.clear();
    // Against a label of 150 by 60 the first two points lie left of it, the next three inside or
    // on its edge, and the last two to the right.
    const std::vector<std::pair<double, double>> path {
        {-30, 30}, {-1, 30}, {0, 30}, {75, 30}, {150, 60}, {151, 60}, {300, 30}};
    std::vector<bool> inside;
    for (const auto& [x, y] : path) {
        inside.push_back(label.MouseMove(x, y));
    }
    EXPECT_THAT(inside, ElementsAre(false, false, true, true, true, false, false));
    // Seven moves but two repaints: one at (0, 30), where the pointer enters, and one at (151,
    // 60), where it leaves. Moves that stay on one side must not repaint, or the label would be
    // redrawn with each movement of the mouse.
    EXPECT_THAT(view.log, ElementsAre("repaint", "repaint"));
    EXPECT_FALSE(label.Hover());
    EXPECT_EQ(label.Surface().textColour, system_colour::kButtonText);
}

struct Position {
    double x;
    double y;
    bool inside;
};

class PointerPosition : public LinkLabelModelTest, public ::testing::WithParamInterface<Position> { };

TEST_P(PointerPosition, IsInsideWithinInclusiveBounds)
{
    Place(150, 60);
    // The return value and Hover() are checked separately, as the one answers the caller and the
    // other is the state the label keeps.
    EXPECT_EQ(label.MouseMove(GetParam().x, GetParam().y), GetParam().inside);
    EXPECT_EQ(label.Hover(), GetParam().inside);
}

// Both edges belong to the label: (0, 0) and (150, 60) are inside, while half a twip beyond a side
// is outside. GoogleTest takes only letters, digits and underscores in a case's name, so the
// coordinates, with their signs and points, go through TestName.
INSTANTIATE_TEST_SUITE_P(LinkLabel, PointerPosition,
    ::testing::Values(Position {0, 0, true}, Position {150, 60, true}, Position {150, 0, true},
        Position {0, 60, true}, Position {150.5, 30, false}, Position {30, 60.5, false},
        Position {-0.5, 30, false}, Position {30, -1, false}, Position {-15, -15, false}),
    [](const auto& info) { return "At" + TestName(info.param.x) + "_" + TestName(info.param.y); });

TEST_F(LinkLabelModelTest, ResizeKeepsWholeTwipsRoundingHalvesToEven)
{
    // A half goes to the even neighbour: 150.5 becomes 150 but 151.5 becomes 152. Plain rounding
    // up would give 151 for the first.
    for (const auto& [twips, kept] :
        std::vector<std::pair<double, double>> {{150.5, 150}, {151.5, 152}, {150.4, 150}}) {
        // The pointer moves at the end of the previous round have logged repaints of their own.
        view.log.clear();
        label.Resize(twips, twips);
        EXPECT_THAT(view.log, IsEmpty()) << "a resize repaints nothing by itself";
        EXPECT_TRUE(label.MouseMove(kept, kept)) << twips;
        // A quarter of a twip past the kept size is outside. If 150.5 had been stored unrounded,
        // 150.25 would still be inside.
        EXPECT_FALSE(label.MouseMove(kept + 0.25, kept)) << twips;
    }
}

TEST_F(LinkLabelModelTest, EqualColoursLeaveOnlyTheUnderlineToChange)
{
    Place();
    // Neither the ambient text colour nor a default, so a surface in this colour shows that the
    // written value was used in both looks.
    label.SetNormTextColor(system_colour::kHighlight);
    label.SetHoverTextColor(system_colour::kHighlight);
    label.MouseMove(1, 1);
    EXPECT_EQ(label.Surface().textColour, system_colour::kHighlight);
    // Comes from the underlines a new label starts with: off in the normal look and on under the
    // pointer.
    EXPECT_TRUE(label.Surface().font.underline);
    label.MouseMove(-1, 1);
    EXPECT_EQ(label.Surface().textColour, system_colour::kHighlight);
    EXPECT_FALSE(label.Surface().font.underline);
}

TEST_F(LinkLabelModelTest, EqualUnderlinesLeaveOnlyTheColourToChange)
{
    Place();
    // With the line drawn in both looks, entering and leaving must not take it away; the colour is
    // what tells them apart.
    label.SetNormUnderline(true);
    label.SetHoverUnderline(true);
    label.SetHoverTextColor(kBlue);
    label.MouseMove(1, 1);
    EXPECT_EQ(label.Surface().textColour, kBlue);
    EXPECT_TRUE(label.Surface().font.underline);
    label.MouseMove(-1, 1);
    EXPECT_EQ(label.Surface().textColour, system_colour::kButtonText);
    EXPECT_TRUE(label.Surface().font.underline);
}

TEST_F(LinkLabelModelTest, HoverValuesWrittenDuringHoverShowFromTheNextHoverOn)
{
    Place();
    label.MouseMove(1, 1);
    label.SetHoverTextColor(kBlue);
    label.SetHoverUnderline(false);
    // The label copied the hover look to its surface on entering, so the values written since then
    // are stored but not yet visible.
    EXPECT_EQ(label.Surface().textColour, system_colour::kButtonText);
    EXPECT_TRUE(label.Surface().font.underline);
    // Leaving and entering again puts the new hover look on the surface; a move within the label
    // would not, as nothing switches then.
    label.MouseMove(-1, 1);
    label.MouseMove(1, 1);
    EXPECT_EQ(label.Surface().textColour, kBlue);
    EXPECT_FALSE(label.Surface().font.underline);
}

// Writes the values in the order given. They are the stored texts, so a string value has to bring
// its own quotes along.
PropertyBag Bag(std::initializer_list<std::pair<std::string, std::string>> values)
{
    PropertyBag bag;
    for (const auto& [name, value] : values) {
        bag.Write(name, value);
    }
    return bag;
}

TEST_F(LinkLabelModelTest, RestoringPartialSettingsGivesTheDefaultsForTheRest)
{
    Place();
    // These four are moved away from their defaults and then left out of the bag, so a Restore
    // that merely skipped absent names would fail below.
    label.SetBackColor(kRed);
    label.SetEnabled(false);
    label.SetNormUnderline(true);
    label.SetHoverUnderline(false);
    // The names are in lower case, unlike those that Save writes, so they have to be found
    // whatever their case.
    label.Restore(Bag({{"font", R"("Courier New", 8.25, 700, false, true, false, 186)"},
        {"normtextcolor", "0x8000000D"}, {"hovertextcolor", "0x8000000D"},
        {"url", R"("mailto:x@example.org")"}, {"caption", R"("x@example.org")"}}));

    EXPECT_EQ(label.BackColor(), system_colour::kButtonFace);
    EXPECT_TRUE(label.Enabled());
    EXPECT_FALSE(label.NormUnderline());
    EXPECT_TRUE(label.HoverUnderline());
    EXPECT_EQ(label.NormTextColor(), system_colour::kHighlight);
    EXPECT_EQ(label.URL(), "mailto:x@example.org");
    EXPECT_EQ(label.Caption(), "x@example.org");
    // The font keeps the underline it was saved with, although the surface below is not
    // underlined: NormUnderline is absent, so its default of false is written over the font's own.
    EXPECT_TRUE(label.Font().underline);
    // The normal look, its underline written after the font's own.
    EXPECT_EQ(label.Surface().textColour, system_colour::kHighlight);
    EXPECT_FALSE(label.Surface().font.underline);
}

TEST_F(LinkLabelModelTest, AnUnusableSavedValueIsSkippedAndTheRestRestored)
{
    Place();
    label.SetCaption("kept");
    // Three values can't be read: a text without quotes, a system colour that is not accepted and
    // a font whose quote is not closed. The good URL stands among them to show that reading goes
    // on after a failure.
    label.Restore(Bag({{"Caption", "unquoted"}, {"NormTextColor", "0x80000099"},
        {"URL", R"("https://example.org")"}, {"Font", "\"broken"}}));
    // An unusable value leaves the label's own in place. This differs from an absent one, for
    // which the test above expects the default.
    EXPECT_EQ(label.Caption(), "kept");
    EXPECT_EQ(label.NormTextColor(), system_colour::kButtonText);
    EXPECT_EQ(label.Font(), kAmbientFont);
    EXPECT_EQ(label.URL(), "https://example.org");
}

TEST_F(LinkLabelModelTest, SavingLeavesOutValuesEqualToTheirDefaults)
{
    Place();
    // Place has named the label "XLinkLabel1", which differs from the default caption and would
    // otherwise be saved.
    label.SetCaption(LinkLabelModel::kDefaultCaption);
    const PropertyBag saved = label.Save();
    // The font is written even when it equals the ambient one, so it is the single entry left.
    EXPECT_EQ(saved, Bag({{"Font", FormatFont(kAmbientFont)}}));
}

TEST_F(LinkLabelModelTest, SavingStoresEveryValueThatDiffersInTheSavingOrder)
{
    Place();
    // Gives each property but the caption a value that is not its default; the caption already
    // differs, through the name given by Place.
    label.SetFont(kLinkFont);
    label.SetBackColor(kRed);
    label.SetNormTextColor(kBlue);
    label.SetHoverTextColor(kRed);
    label.SetURL("https://example.org");
    label.SetEnabled(false);
    label.SetNormUnderline(true);
    label.SetHoverUnderline(false);

    std::vector<std::string> names;
    const PropertyBag saved = label.Save();
    for (const auto& [name, value] : saved.Values()) {
        // Joined into one text so that a single comparison covers the name, the stored form and
        // the position.
        names.push_back(name + " = " + value);
    }
    // Texts are stored in quotes, colours as eight hexadecimal digits and switches as true or
    // false. The properties come in the same order in which InitNew writes them.
    EXPECT_THAT(names,
        ElementsAre("Font = \"Courier New\", 8.25, 700, false, false, false, 186", "BackColor = 0x000000FF",
            "NormTextColor = 0x00FF0000", "HoverTextColor = 0x000000FF", "URL = \"https://example.org\"",
            "Enabled = false", "Caption = \"XLinkLabel1\"", "NormUnderline = true",
            "HoverUnderline = false"));
}

TEST_F(LinkLabelModelTest, SavedSettingsRestoreTheSameLabel)
{
    Place();
    label.SetFont(kLinkFont);
    label.SetHoverTextColor(kRed);
    // Quotes inside the text and letters outside ASCII: the saved form must mark the inner quotes
    // in a way that Restore can undo.
    label.SetCaption("Kļička \"X\"");
    label.SetEnabled(false);
    const PropertyBag saved = label.Save();

    LoggingView otherView;
    LinkLabelModel other(otherView, kAmbient);
    // Starts under another name, so the caption checked below can only have come from the saved
    // settings.
    other.InitNew("Other");
    other.Restore(saved);
    // Comparing the two bags covers the properties together. The checks after it read the label
    // itself, since a value missing from both bags would go unnoticed here.
    EXPECT_EQ(other.Save(), saved);
    EXPECT_EQ(other.Caption(), "Kļička \"X\"");
    EXPECT_FALSE(other.Enabled());
}

} // namespace
} // namespace tumsvaldis::controls
