// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_label_model.h"

#include "setting_values.h"

#include <cmath>
#include <optional>
#include <type_traits>

namespace tumsvaldis::controls {

namespace {

// Keeps a link label's properties and works out what is on screen from them and from the pointer.
// Setters store a value, update the surface where it shows at once, and notify the view. Saving
// and restoring share one table of settings, which pairs each value with its default and its
// setter, while these overloads and the parsers below convert by type. Pointer movements switch
// the surface between the normal and the hover look.
std::string FormatValue(const FontSetting& font) { return FormatFont(font); }
std::string FormatValue(OleColour colour) { return FormatColour(colour); }
std::string FormatValue(bool flag) { return FormatFlag(flag); }
std::string FormatValue(const std::string& text) { return FormatText(text); }

// Declared without a general body: a setting of a new type needs its own specialisation here and a
// FormatValue overload above.
template <typename Value> std::optional<Value> ParseValue(std::string_view text);
template <> std::optional<FontSetting> ParseValue(std::string_view text) { return ParseFont(text); }
template <> std::optional<OleColour> ParseValue(std::string_view text) { return ParseColour(text); }
template <> std::optional<bool> ParseValue(std::string_view text) { return ParseFlag(text); }
template <> std::optional<std::string> ParseValue(std::string_view text) { return ParseText(text); }

// Twips to whole twips, halves to the even neighbour.
int WholeTwips(double twips) { return static_cast<int>(std::nearbyint(twips)); }

} // namespace

// The view is held by reference and must outlive the model. Nothing is reported to it yet; the
// properties get their starting values from InitNew or Restore.
LinkLabelModel::LinkLabelModel(LinkLabelView& view, Ambient ambient)
    : view_(view)
    , ambient_(std::move(ambient))
{ }

template <typename Visit> void LinkLabelModel::ForEachSetting(Visit visit) const
{
    // Font comes first because SetFont replaces the whole surface font, underline included;
    // NormUnderline, later in the list, then has the last word. Font has no default, so Save
    // always writes it.
    visit("Font", font_, std::optional<FontSetting>(), &LinkLabelModel::SetFont);
    visit("BackColor", backColor_, std::optional(ambient_.backColour), &LinkLabelModel::SetBackColor);
    visit("NormTextColor", normTextColor_, std::optional(ambient_.textColour),
        &LinkLabelModel::SetNormTextColor);
    visit("HoverTextColor", hoverTextColor_, std::optional(ambient_.textColour),
        &LinkLabelModel::SetHoverTextColor);
    visit("URL", url_, std::optional(std::string(kDefaultUrl)), &LinkLabelModel::SetURL);
    visit("Enabled", enabled_, std::optional(true), &LinkLabelModel::SetEnabled);
    visit("Caption", caption_, std::optional(std::string(kDefaultCaption)), &LinkLabelModel::SetCaption);
    visit("NormUnderline", normUnderline_, std::optional(false), &LinkLabelModel::SetNormUnderline);
    visit("HoverUnderline", hoverUnderline_, std::optional(true), &LinkLabelModel::SetHoverUnderline);
}

void LinkLabelModel::InitNew(std::string_view name)
{
    // The font goes before the underline here too, or its own underline flag would overwrite the
    // one set below.
    SetFont(ambient_.font);
    SetBackColor(ambient_.backColour);
    SetNormTextColor(ambient_.textColour);
    SetHoverTextColor(ambient_.textColour);
    SetURL(kDefaultUrl);
    SetEnabled(true);
    SetCaption(name);
    SetNormUnderline(false);
    SetHoverUnderline(true);
}

void LinkLabelModel::Restore(const PropertyBag& settings)
{
    // A missing setting takes its default, and a missing font keeps its present value. Values go
    // through the setters, so the view hears of each one; the current value serves only to name
    // the type to parse.
    ForEachSetting([&](std::string_view name, const auto& current, const auto& fallback, auto set) {
        using Value = std::decay_t<decltype(current)>;
        const std::optional<std::string> saved = settings.Read(name);
        // An unusable saved value is skipped: the property keeps what it had.
        const std::optional<Value> value = saved ? ParseValue<Value>(*saved) : fallback;
        if (value) {
            (this->*set)(*value);
        }
    });
}

PropertyBag LinkLabelModel::Save() const
{
    PropertyBag settings;
    ForEachSetting([&](std::string_view name, const auto& value, const auto& fallback, auto /*set*/) {
        // A value equal to its default is left out, so it follows the window's ambient colours
        // when restored. With an ambient back colour of 0x8000000F, a label of that colour saves
        // no BackColor, and in a window with another back colour it takes that one.
        if (!fallback || value != *fallback) {
            settings.Write(name, FormatValue(value));
        }
    });
    return settings;
}

void LinkLabelModel::Resize(double widthTwips, double heightTwips)
{
    // The hover state is not worked out again here; the next MouseMove compares against the new
    // size.
    height_ = WholeTwips(heightTwips);
    width_ = WholeTwips(widthTwips);
}

bool LinkLabelModel::MouseMove(double xTwips, double yTwips)
{
    // Inclusive on all four sides: the first column and row past the edges still count.
    const bool inside = xTwips >= 0 && xTwips <= width_ && yTwips >= 0 && yTwips <= height_;
    // Repaints only when the pointer crosses the edge. With a width of 150, moving from x = 150 to
    // x = 151 turns the hover off, and going on to 152 changes nothing.
    if (inside != hover_) {
        hover_ = inside;
        ShowLook();
        view_.Repaint();
    }
    return inside;
}

void LinkLabelModel::SetBackColor(OleColour colour)
{
    backColor_ = colour;
    // The back colour has no hover variant, so it goes straight to the surface and ShowLook leaves
    // it alone.
    surface_.backColour = colour;
    view_.Repaint();
    view_.PropertyChanged("BackColor");
}

void LinkLabelModel::SetNormTextColor(OleColour colour)
{
    normTextColor_ = colour;
    surface_.textColour = colour;
    view_.Repaint();
    view_.PropertyChanged("NormTextColor");
}

void LinkLabelModel::SetHoverTextColor(OleColour colour)
{
    // Stored only: ShowLook brings it to the surface when the pointer next enters the label.
    hoverTextColor_ = colour;
    view_.Repaint();
    view_.PropertyChanged("HoverTextColor");
}

void LinkLabelModel::SetNormUnderline(bool underline)
{
    normUnderline_ = underline;
    surface_.font.underline = underline;
    view_.Repaint();
    view_.PropertyChanged("NormUnderline");
}

void LinkLabelModel::SetHoverUnderline(bool underline)
{
    hoverUnderline_ = underline;
    view_.Repaint();
    view_.PropertyChanged("HoverUnderline");
}

void LinkLabelModel::SetFont(const FontSetting& font)
{
    font_ = font;
    surface_.font = font;
    view_.Repaint();
    view_.PropertyChanged("Font");
}

void LinkLabelModel::SetCaption(std::string_view caption)
{
    caption_ = caption;
    view_.Repaint();
    view_.PropertyChanged("Caption");
}

void LinkLabelModel::SetURL(std::string_view url)
{
    // The address is not part of the surface, so no repaint is needed.
    url_ = url;
    view_.PropertyChanged("URL");
}

void LinkLabelModel::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    view_.EnableInput(enabled);
    view_.PropertyChanged("Enabled");
}

// Derives the hover-dependent parts of the surface from the stored properties. It does not
// repaint; the caller does that afterwards.
void LinkLabelModel::ShowLook()
{
    surface_.font.underline = hover_ ? hoverUnderline_ : normUnderline_;
    surface_.textColour = hover_ ? hoverTextColor_ : normTextColor_;
}

} // namespace tumsvaldis::controls
