// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/page_view.h"

#include "desktop_measure.h"
#include "help_book/page_fit.h"
#include "page_zoom.h"
#include "texts/catalogue.h"
#include "texts/format.h"
#include "ui/access/spoken_notice.h"
#include "ui/look/look.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>

namespace tumsvaldis::viewer {

namespace {

// The scheme of the pages' addresses in the view: "chm:/sezona.html#anchor".
const QString kScheme = QStringLiteral("chm");

QUrl UrlOf(const PagePlace& place)
{
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(QString::fromStdString(place.path));
    if (!place.anchor.empty()) {
        url.setFragment(QString::fromStdString(place.anchor));
    }
    return url;
}

QByteArray BytesOf(const std::string& bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

// What the view is given for a resource the help file does not give. Qt reads the disk when it is
// given nothing, and loads a picture from the disk when it is given one that is not a picture; so a
// picture is a picture, a small empty frame, and anything else a space.
QVariant Missing(int type)
{
    if (type != QTextDocument::ImageResource) {
        return QByteArray(1, ' ');
    }
    constexpr int kSide = 16;
    QImage frame(kSide, kSide, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    return frame;
}

// The page as far as it fits in the view, with a word on what was left out.
QString ShownPage(const std::optional<std::string>& html)
{
    if (!html) {
        return QString::fromStdString(
            "<p>" + Tr("Šo lapu nevar parādīt: tā ir bojāta vai pārāk liela.") + "</p>");
    }
    FittedPage page = FitPage(*html);
    if (page.cut) {
        page.html += "<p>" + Tr("Lapas beigas nav parādītas: tā ir pārāk liela vai sarežģīta.") + "</p>";
    }
    return QString::fromStdString(page.html);
}

// Where the anchor of that name begins in the page; its start when the page has none.
int AnchorPosition(const QTextDocument& page, const QString& anchor)
{
    for (QTextBlock block = page.begin(); block.isValid() && !anchor.isEmpty(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                return fragment.fragment().position();
            }
        }
    }
    return 0;
}

} // namespace

PageView::PageView(const HelpBook& book, QWidget* parent)
    : QTextBrowser(parent)
    , book_(book)
{
    setFont(InPoints(ui::RegularGameFont(ui::TextSize::Medium)));
    new PageZoom(*this);
    setOpenLinks(false);
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::Follow);
    connect(this, &QTextBrowser::sourceChanged, this,
        [this](const QUrl& url) { page_ = url.path().toStdString(); });
}

bool PageView::Show(const std::string& link)
{
    const std::optional<PagePlace> place = link.empty() ? std::nullopt : ResolveLink("/", link);
    if (!place || !book_.Holds(place->path)) {
        return false;
    }
    setSource(UrlOf(*place));
    PutCaretAtTop();
    return true;
}

void PageView::backward()
{
    QTextBrowser::backward();
    PutCaretAtTop();
}

void PageView::forward()
{
    QTextBrowser::forward();
    PutCaretAtTop();
}

// Tab selects the next link, which a screen reader does not read by itself.
bool PageView::focusNextPrevChild(bool next)
{
    const bool onALink = QTextBrowser::focusNextPrevChild(next);
    if (onALink && textCursor().charFormat().isAnchor()) {
        ui::SayAloud(
            QString::fromStdString(Format(Tr("Saite: {0}"), textCursor().selectedText().toStdString())));
    }
    return onALink;
}

// The view would keep the caret where it was on the page before, or on the link followed; a screen
// reader reads on from the caret.
void PageView::PutCaretAtTop()
{
    QTextCursor caret(document());
    caret.setPosition(AnchorPosition(*document(), source().fragment()));
    setTextCursor(caret);
    if (!source().fragment().isEmpty()) {
        scrollToAnchor(source().fragment());
    }
}

// Every resource comes from the help file: a file:// address, a path climbing out of the file or one
// to a device gets Missing(), never what is on the disk there.
QVariant PageView::loadResource(int type, const QUrl& name)
{
    const std::optional<PagePlace> place = PlaceOf(name);
    if (type == QTextDocument::HtmlResource) {
        return ShownPage(place ? book_.PageHtml(place->path) : std::nullopt);
    }
    const std::optional<std::string> bytes = place ? book_.Resource(place->path) : std::nullopt;
    const bool usable
        = bytes && (type != QTextDocument::ImageResource || !QImage::fromData(BytesOf(*bytes)).isNull());
    return usable ? QVariant(BytesOf(*bytes)) : Missing(type);
}

void PageView::Follow(const QUrl& link)
{
    const std::optional<PagePlace> place = PlaceOf(link);
    if (place && book_.Holds(place->path)) {
        setSource(UrlOf(*place));
        PutCaretAtTop();
    }
}

// The view hands over its own addresses, made absolute against the page's, and links it could not
// make sense of, as written on the page, which lead from the page shown.
std::optional<PagePlace> PageView::PlaceOf(const QUrl& url) const
{
    const QString written = url.toString(QUrl::FullyEncoded);
    const QString link = url.scheme() == kScheme ? written.mid(kScheme.size() + 1) : written;
    return ResolveLink(Page(), link.toStdString());
}

} // namespace tumsvaldis::viewer
