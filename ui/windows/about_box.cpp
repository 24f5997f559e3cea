// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/about_box.h"

#include "common/build_record.h"
#include "common/typefaces.h"
#include "controls/saved_settings.h"
#include "controls/xlinklabel.h"
#include "texts/catalogue.h"
#include "texts/format.h"
#include "ui/artwork/artwork.h"
#include "ui/look/buttons.h"
#include "ui/look/labels.h"
#include "ui/look/look.h"
#include "ui/look/texts.h"
#include "ui/windows/about_banner.h"
#include "ui/windows/about_box_settings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace tumsvaldis::ui {

namespace {

// Builds the window that names the program, its version and its author, with two links. The
// constructor fixes the window's size and adds the banner, labels, links, line and button as
// children at places given in twips, then Load fills the two labels that were left empty. Neither
// the button nor the close box closes the window here: both emit unloadRequested, and the receiver
// decides when the box goes.
struct LinkPlace {
    const char* name = nullptr;
    QRect rect;
};

QString Text(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An opaque label in the window's colours.
QLabel* AddLabel(QWidget* box, const char* name, const QString& text, const QRect& rect, const QFont& font,
    LabelSizing sizing = LabelSizing::ToText)
{
    return MakeLabel(
        box, QString::fromLatin1(name), text, rect, {font, Qt::AlignLeft, sizing, QColor(), true});
}

// The window's own font and colours, which a link label takes unless its settings say otherwise.
controls::Ambient LinkAmbient()
{
    constexpr int kBaltic = 186;
    constexpr int kRegular = 400;
    return {{kGameTypeface, 8.25, kRegular, false, false, false, kBaltic},
        controls::system_colour::kButtonFace, controls::system_colour::kButtonText};
}

// Line1: one pixel in the window-text colour.
void AddLine(QWidget* box, const QRect& rect)
{
    auto* line = new QWidget(box);
    line->setObjectName(QStringLiteral("Line1"));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    line->setPalette(palette);
    // Without this a plain child widget paints no background, and the window's colour would show
    // where the line belongs.
    line->setAutoFillBackground(true);
    line->setGeometry(rect);
}

} // namespace

AboutBox::AboutBox()
    : QWidget(nullptr, kToolWindow)
{
    setObjectName(QStringLiteral("frmPar"));
    setWindowTitle(TrQ("Par programmu"));
    setFixedSize(Px(4200), Px(3000));
    UseButtonFace(*this);
    ShowFocusAtOnce(*this);

    auto* banner = new AboutBanner(Text(build_record::kAuthorName), this);
    banner->move(Px(120), Px(120));
    // The product line and the description are filled in as the box loads.
    sName_ = AddLabel(this, "SName", QString(), TwipsRect(120, 1080, 3795, 330), GameFont(TextSize::Large));
    AddLabel(
        this, "Label2", TrQ("Autors:"), TwipsRect(120, 1440, 735, 210), RegularGameFont(TextSize::Small));
    AddLabel(this, "Label1", Text(build_record::kAuthorName), TwipsRect(960, 1440, 1470, 210),
        GameFont(TextSize::Small));
    AddLabel(
        this, "Label3", TrQ("e-mail:"), TwipsRect(120, 1680, 735, 210), RegularGameFont(TextSize::Small));
    AddLabel(this, "Label4", TrQ("Web:"), TwipsRect(120, 1920, 420, 210), RegularGameFont(TextSize::Small));
    AddLinks();
    sComments_ = AddLabel(this, "SComments", QString(), TwipsRect(120, 2280, 2775, 615),
        RegularGameFont(TextSize::Small), LabelSizing::Wrapped);
    // QRect takes a width in pixels, so the extra 1 makes the line include the pixel at its right
    // end, 4080 twips across.
    AddLine(this, QRect(Px(120), Px(2280), Px(4080) - Px(120) + 1, 1));

    QPushButton* command1 = MakeButton(TrQ("&Labi"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFont(RegularGameFont(TextSize::Small));
    command1->setGeometry(TwipsRect(3000, 2520, 1095, 375));
    connect(command1, &QPushButton::clicked, this, &AboutBox::unloadRequested);

    // Load writes to sName_ and sComments_, which are null until the labels above have been made.
    Load();
    // With no owner the box goes to the middle of the primary screen's available area. CentreOn
    // works from the window's own rectangle, so the size has to be set before this.
    CentreOn(*this, nullptr);
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    emit unloadRequested();
    // An accepted close event would hide the window at once; ignoring it leaves that to the
    // receiver of the signal.
    event->ignore();
}

// Each link label is created from the window's saved settings.
void AboutBox::AddLinks()
{
    const auto settings = controls::SavedSettings::Parse(kAboutBoxSettings);
    // Each name is both given to the label and used as the key for Find, so it has to match its
    // entry in kAboutBoxSettings for the saved properties to be applied.
    const std::array links {LinkPlace {"XLinkLabel1", TwipsRect(960, 1680, 2055, 255)},
        LinkPlace {"XLinkLabel2", TwipsRect(960, 1920, 2055, 255)}};
    for (const LinkPlace& place : links) {
        auto* link = new controls::XLinkLabel(QString::fromLatin1(place.name), LinkAmbient(), this);
        link->setGeometry(place.rect);
        link->setCursor(HandCursor());
        // A link without a saved entry keeps the ambient font and colours.
        if (const controls::PropertyBag* saved = settings.Find(place.name)) {
            link->Properties().Restore(*saved);
        }
    }
}

void AboutBox::Load()
{
    // Major 1, minor 2 and revision 3 would give the product name, a space and 1.2.3.
    const QString product = QStringLiteral("%1 %2.%3.%4")
                                .arg(Text(build_record::kProductName))
                                .arg(build_record::kMajor)
                                .arg(build_record::kMinor)
                                .arg(build_record::kRevision);
    ShowText(sName_, product);
    // The project's description, which scripts/update-catalogue puts in the catalogue.
    ShowText(sComments_, TrQ(build_record::kComments));
    // A screen reader opening the box hears what it is about without walking its labels.
    setAccessibleDescription(QString::fromStdString(
        Format(Tr("{0}, autors {1}"), product.toStdString(), build_record::kAuthorName)));
}

} // namespace tumsvaldis::ui
