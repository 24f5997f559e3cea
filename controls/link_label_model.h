// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/font_setting.h"
#include "controls/ole_colour.h"
#include "controls/saved_settings.h"

#include <string>
#include <string_view>

namespace tumsvaldis::controls {

// What the window that holds a link label offers it: its font and colours.
struct Ambient {
    FontSetting font;
    OleColour backColour = system_colour::kButtonFace;
    OleColour textColour = system_colour::kButtonText;
};

// What a link label has on screen right now; which stored values these are depends on the hover.
struct LinkSurface {
    OleColour backColour = 0;
    OleColour textColour = 0;
    FontSetting font; // its underline is the surface's underline
};

// The drawing surface and the container of a link label, as the rules of the label see them.
class LinkLabelView {
public:
    virtual ~LinkLabelView() = default;
    virtual void Repaint() = 0;
    virtual void EnableInput(bool enabled) = 0;
    // The container's saved settings for this label are out of date.
    virtual void PropertyChanged(std::string_view name) = 0;
};

// The rules of a link label, free of any window toolkit: nine properties, each written through
// one operation that stores, applies, repaints and reports; the hover look; saving and restoring
// the settings. Sizes and pointer positions are in twips.
class LinkLabelModel {
public:
    static constexpr std::string_view kDefaultCaption = "URL Label";
    // The address a new label opens, and the default of its saved URL.
    static constexpr std::string_view kDefaultUrl {};

    LinkLabelModel(LinkLabelView& view, Ambient ambient);

    // A label newly placed on its window, known there by name.
    void InitNew(std::string_view name);
    void Restore(const PropertyBag& settings);
    // Part of the control's interface: it offers saving to any window that keeps its settings. The
    // game's windows only restore theirs, from settings built into the program; tests call it.
    PropertyBag Save() const;

    void Resize(double widthTwips, double heightTwips);
    // A movement of the pointer, relative to the label's top-left corner. True when the pointer
    // is inside: then the label must be told of the next movement too, wherever it goes.
    bool MouseMove(double xTwips, double yTwips);

    bool Hover() const { return hover_; }
    const LinkSurface& Surface() const { return surface_; }

    OleColour BackColor() const { return backColor_; }
    OleColour NormTextColor() const { return normTextColor_; }
    OleColour HoverTextColor() const { return hoverTextColor_; }
    bool NormUnderline() const { return normUnderline_; }
    bool HoverUnderline() const { return hoverUnderline_; }
    const FontSetting& Font() const { return font_; }
    const std::string& Caption() const { return caption_; }
    const std::string& URL() const { return url_; }
    bool Enabled() const { return enabled_; }

    void SetBackColor(OleColour colour);
    void SetNormTextColor(OleColour colour);
    void SetHoverTextColor(OleColour colour);
    void SetNormUnderline(bool underline);
    void SetHoverUnderline(bool underline);
    void SetFont(const FontSetting& font);
    void SetCaption(std::string_view caption);
    void SetURL(std::string_view url);
    void SetEnabled(bool enabled);

private:
    // Calls visit(name, value, default, setter) for each saved setting, in the order in which
    // settings are saved and restored; a setting without a default is always saved.
    template <typename Visit> void ForEachSetting(Visit visit) const;
    void ShowLook();

    LinkLabelView& view_;
    Ambient ambient_;
    int height_ = 0;
    int width_ = 0;
    bool hover_ = false;
    OleColour backColor_ = 0;
    OleColour normTextColor_ = 0;
    OleColour hoverTextColor_ = 0;
    bool normUnderline_ = false;
    bool hoverUnderline_ = false;
    FontSetting font_;
    std::string caption_;
    std::string url_;
    bool enabled_ = true;
    LinkSurface surface_;
};

} // namespace tumsvaldis::controls
