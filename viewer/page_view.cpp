#include "viewer/page_view.h"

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

} // namespace

PageView::PageView(const HelpBook& book, QWidget* parent)
    : QTextBrowser(parent)
    , book_(book)
{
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
    return true;
}

QVariant PageView::loadResource(int type, const QUrl& name)
{
    const std::optional<PagePlace> place = PlaceOf(name);
    if (!place) {
        return {};
    }
    if (type == QTextDocument::HtmlResource) {
        const std::optional<std::string> html = book_.PageHtml(place->path);
        return html ? QVariant(QString::fromStdString(*html)) : QVariant();
    }
    const std::optional<std::string> bytes = book_.Resource(place->path);
    return bytes ? QVariant(BytesOf(*bytes)) : QVariant();
}

void PageView::Follow(const QUrl& link)
{
    const std::optional<PagePlace> place = PlaceOf(link);
    if (place && book_.Holds(place->path)) {
        setSource(UrlOf(*place));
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
