// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/profile_dialog.h"

#include "session/box_filters.h"
#include "session/profile_form.h"
#include "ui/access/spoken_notice.h"
#include "ui/look/buttons.h"
#include "ui/look/labels.h"
#include "ui/look/look.h"
#include "ui/look/texts.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <utility>

namespace tumsvaldis::ui {

namespace {

// Selects a box's whole text when the focus moves into it. A click places the cursor after the
// focus has arrived, so then the selection waits until the click is done. The focus coming back
// with the window or from the box's own menu leaves the selection as the player left it.
class SelectAllOnFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn) {
            return false;
        }
        auto* box = static_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason) {
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            box->selectAll();
        }
        return false;
    }
};

QLineEdit* AddBox(
    QWidget* window, const QString& name, const QString& accessibleName, ProfileBox kind, const QRect& rect)
{
    auto* box = new QLineEdit(window);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setMaxLength(static_cast<int>(BoxLength(kind)));
    box->setFont(GameFont(TextSize::Normal));
    box->setGeometry(rect);
    box->installEventFilter(new SelectAllOnFocus(box));
    return box;
}

// A caption right-aligned before its box, whose access key moves into the box.
void AddCaption(QWidget* window, const QString& name, const QString& text, const QRect& rect, QLineEdit* box)
{
    MakeLabel(window, name, text, rect, {GameFont(TextSize::Normal), Qt::AlignRight, LabelSizing::Fixed})
        ->setBuddy(box);
}

QPushButton* AddButton(QWidget* window, const QString& name, const QString& caption, const QRect& rect)
{
    QPushButton* button = MakeButton(caption, window);
    button->setObjectName(name);
    button->setFont(GameFont(TextSize::Normal));
    button->setGeometry(rect);
    return button;
}

// Writes a box's filtered text back. That changes the box again, and the second pass of its
// filter finds nothing more to change.
void Rewrite(QLineEdit* box, const QString& filtered)
{
    if (filtered != box->text()) {
        box->setText(filtered);
    }
}

// The caption before a box, as the terminal asks for it too.
QString Caption(ProfileBox box) { return QString::fromStdString(BoxLabel(box)); }

// A box named as its caption names it, in a sentence: "kļička".
QString NameInSentence(ProfileBox box)
{
    QString caption = Caption(box);
    if (caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
    }
    return caption.toLower();
}

} // namespace

ProfileDialog::ProfileDialog(const std::vector<std::string>& lastProfile, const QWidget* owner)
    : QWidget(nullptr, kToolWindow)
    , txtName_(AddBox(
          this, QStringLiteral("txtName"), TrQ("Vārds"), ProfileBox::Name, TwipsRect(1080, 240, 1815, 285)))
    , txtAge_(AddBox(
          this, QStringLiteral("txtAge"), TrQ("Vecums"), ProfileBox::Age, TwipsRect(1080, 600, 1815, 285)))
    , txtNick_(AddBox(
          this, QStringLiteral("txtNick"), TrQ("Kļička"), ProfileBox::Nick, TwipsRect(1080, 960, 1815, 285)))
    , cmdGo_(AddButton(this, QStringLiteral("cmdGo"), TrQ("&Gatavs"), TwipsRect(240, 1440, 1935, 375)))
    , command1_(AddButton(this, QStringLiteral("Command1"), TrQ("&X"), TwipsRect(2400, 1440, 495, 375)))
{
    setObjectName(QStringLiteral("frmUser"));
    setWindowTitle(TrQ("Kriminālā subjekta informācija"));
    setFixedSize(Px(3135), Px(1965));
    UseButtonFace(*this);
    ShowFocusAtOnce(*this);

    AddCaption(
        this, QStringLiteral("Label1"), Caption(ProfileBox::Name), TwipsRect(360, 240, 720, 240), txtName_);
    AddCaption(
        this, QStringLiteral("Label2"), Caption(ProfileBox::Age), TwipsRect(240, 600, 840, 240), txtAge_);
    AddCaption(
        this, QStringLiteral("Label3"), Caption(ProfileBox::Nick), TwipsRect(240, 960, 840, 240), txtNick_);
    setTabOrder(txtName_, txtAge_);
    setTabOrder(txtAge_, txtNick_);
    setTabOrder(txtNick_, cmdGo_);
    setTabOrder(cmdGo_, command1_);
    command1_->setAccessibleDescription(TrQ("Aizver spēli uzreiz, neko nesaglabājot"));

    connect(txtName_, &QLineEdit::textChanged, this, [this] { KeepStorable(txtName_); });
    connect(txtName_, &QLineEdit::textChanged, this, &ProfileDialog::ApplyReadyRule);
    connect(txtAge_, &QLineEdit::textChanged, this, &ProfileDialog::FilterAge);
    connect(txtAge_, &QLineEdit::textChanged, this, &ProfileDialog::ApplyReadyRule);
    connect(txtNick_, &QLineEdit::textChanged, this, [this] { KeepStorable(txtNick_); });
    connect(txtNick_, &QLineEdit::textChanged, this, &ProfileDialog::ApplyReadyRule);
    connect(cmdGo_, &QPushButton::clicked, this, [this] { emit newGameStarts(Typed()); });
    connect(command1_, &QPushButton::clicked, this, &ProfileDialog::exitRequested);

    FillBoxes(lastProfile);
    ApplyReadyRule();
    txtName_->setFocus();
    txtName_->selectAll();
    CentreOn(*this, owner);
}

void ProfileDialog::closeEvent(QCloseEvent* event)
{
    emit unloadRequested();
    event->ignore();
}

void ProfileDialog::FillBoxes(const std::vector<std::string>& lines)
{
    const std::array<QLineEdit*, 3> boxes {txtName_, txtAge_, txtNick_};
    const std::size_t count = std::min(lines.size(), boxes.size());
    for (std::size_t i = 0; i < count; ++i) {
        boxes.at(i)->setText(QString::fromStdString(lines.at(i)));
    }
}

void ProfileDialog::FilterAge()
{
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    Rewrite(txtAge_, QString::fromStdString(StandardAgeText(txtAge_->text().toStdString(), separator)));
}

void ProfileDialog::KeepStorable(QLineEdit* box)
{
    const StorableSplit split = SplitStorable(WithoutControlCharacters(box->text().toStdString()));
    const QString kept = QString::fromStdString(split.kept);
    if (split.refused.empty()) {
        Rewrite(box, kept);
        return;
    }
    const QString note = QString::fromStdString(RefusalNote(split.refused));
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), note, box);
    SayAloud(note);
    // The cursor stays after the letters that were kept before it.
    const std::string beforeCursor = box->text().left(box->cursorPosition()).toStdString();
    const qsizetype cursor
        = QString::fromStdString(SplitStorable(WithoutControlCharacters(beforeCursor)).kept).size();
    Rewrite(box, kept);
    box->setCursorPosition(static_cast<int>(cursor));
}

Profile ProfileDialog::Typed() const
{
    return {txtName_->text().toStdString(), txtAge_->text().toStdString(), txtNick_->text().toStdString()};
}

// A disabled "&Gatavs" is skipped by Tab, so the dialog and the button say what it waits for.
void ProfileDialog::ApplyReadyRule()
{
    cmdGo_->setEnabled(IsFilledIn(Typed()));
    const QString missing = MissingBoxes();
    cmdGo_->setToolTip(missing);
    // Only a real change: Qt tells screen readers of every description set.
    if (accessibleDescription() != missing) {
        setAccessibleDescription(missing);
    }
}

QString ProfileDialog::MissingBoxes() const
{
    const std::array<std::pair<ProfileBox, const QLineEdit*>, kProfileBoxes.size()> boxes {
        {{ProfileBox::Name, txtName_}, {ProfileBox::Age, txtAge_}, {ProfileBox::Nick, txtNick_}}};
    QStringList empty;
    for (const auto& [box, edit] : boxes) {
        if (edit->text().isEmpty()) {
            empty << NameInSentence(box);
        }
    }
    if (empty.isEmpty()) {
        return {};
    }
    return FormatQ(TrQ("Aizpildi: {0}"), empty.join(QStringLiteral(", ")).toStdString());
}

} // namespace tumsvaldis::ui
