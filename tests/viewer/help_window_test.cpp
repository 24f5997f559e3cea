// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's window on the game's help file, and on a made-up one without contents: the
// contents and the pages, links inside and out of the file, the keyboard and what a screen reader
// reads.
#include "viewer/help_window.h"
#include "viewer/page_view.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>

#include <memory>
#include <sys/stat.h>

namespace tumsvaldis::viewer {

namespace {

// Drives a real, shown HelpWindow through key presses, wheel turns and the contents tree, then
// checks what the page, title, focus and accessible names have become. Qt Test runs the private
// slots one by one; a slot named with _data supplies the rows for the slot of the same name. A
// test calls Open() first, which fills book_ and window_, and cleanup() takes both down again, so
// no page or history passes from one test to the next. Keys go to whichever widget has the focus,
// so the focus is part of what is tested.
const QString kFirstPageText = QStringLiteral("Tumsvaldis ir spēle par noziedznieka karjeru.");
// The colour the help's style sheet gives its main headings.
const QColor kHeadingColour(0x00, 0x40, 0x00);

// Takes no target widget: a test that expects the contents to react must have moved the focus
// there first. The window has to be active, since otherwise the application has no focus widget.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

QString AccessibleName(QWidget* widget)
{
    // The widget must exist, as its accessible interface is used without a check.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString HelpTitle(const char* topic)
{
    // The topic is read as UTF-8 because the names carry Latvian letters: "Sezona" gives "Palīgs:
    // Sezona — Tumsvaldis".
    return QStringLiteral("Palīgs: %1 — Tumsvaldis").arg(QString::fromUtf8(topic));
}

// Records the addresses the desktop is asked to open.
class DesktopRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Qt calls this by its name, given as "Open" to setUrlHandler, so it has to stay a slot that
    // takes one QUrl.
    void Open(const QUrl& url) { opened << url; }
};

// "file" is among them, so that a local file passed to the desktop would be recorded as well as a
// web page.
const QStringList kDesktopSchemes {"http", "https", "mailto", "file", "ftp"};

// A picture the player keeps outside the help file.
QString WriteSecretPicture(const QTemporaryDir& folder)
{
    // The file lies in the caller's temporary folder and is removed with it, so the folder must
    // outlive every use of the path.
    const QString path = folder.filePath(QStringLiteral("noslepums.png"));
    // The size is the picture's mark: the tests know it by its 3 by 3 pixels, while the help
    // file's own picture is 2 by 2.
    QImage secret(3, 3, QImage::Format_RGB32);
    secret.fill(Qt::red);
    // An empty path tells the caller that the picture could not be written.
    return secret.save(path) ? path : QString();
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelpBook> book_;
    // Declared after book_, so that it is destroyed before the book it was built on.
    std::unique_ptr<HelpWindow> window_;
    // The application's font as it was before the first test; one test changes it for the whole
    // application.
    QFont desktopFont_;

    // Opens the window on the help file, shown and active, with the focus on its page.
    [[nodiscard]] bool Open(const char* file)
    {
        // Called again within one test, this replaces the book and window of the earlier call.
        book_ = std::make_unique<HelpBook>(file);
        window_ = std::make_unique<HelpWindow>(*book_);
        window_->show();
        // The focus is looked at once the window is active, because until then no widget of it
        // holds the focus. A false result makes the caller's QVERIFY end the test before any key
        // is sent.
        return QTest::qWaitForWindowActive(window_.get()) && QApplication::focusWidget() == Page();
    }

    // Looked up by object name on each call and not kept, since Open() makes a new window with new
    // widgets.
    QTreeWidget* Contents() const { return window_->findChild<QTreeWidget*>(QStringLiteral("contents")); }
    PageView* Page() const { return window_->findChild<PageView*>(QStringLiteral("page")); }

    QTreeWidgetItem* Topic(const QString& name) const
    {
        // The recursive flag is needed to find topics below the top level. Of several topics with
        // the same name the first is taken, and an unknown name gives null.
        const QList<QTreeWidgetItem*> found
            = Contents()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    QStringList TopicNames() const
    {
        QStringList names;
        // The iterator goes depth first, a topic before those under it, so the names come in the
        // order in which the contents show them.
        for (QTreeWidgetItemIterator item(Contents()); *item != nullptr; ++item) {
            names << (*item)->text(0);
        }
        return names;
    }

    // The size of the page's text, in points.
    double PageTextSize() const { return QFontInfo(Page()->document()->defaultFont()).pointSizeF(); }

    void TurnWheel(int angle, Qt::KeyboardModifiers modifiers) const
    {
        // The event carries its place twice, within the viewport and on the screen, and both must
        // mean the same point.
        const QPointF centre = Page()->viewport()->rect().center();
        // The turn goes in as the vertical angle, with the pixel distance left empty. Qt counts
        // 120 to a notch of an ordinary wheel, so 60 is half a notch; a positive angle turns away
        // from the user.
        QWheelEvent wheel(centre, Page()->viewport()->mapToGlobal(centre), {}, {0, angle}, Qt::NoButton,
            modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Page()->viewport(), &wheel);
    }

    // Moves the focus along the page's links with Tab and follows the one it stops on.
    static void FollowLink(int number)
    {
        // Links are counted from one, from a page where Tab has not yet stopped on a link: 2
        // presses Tab twice and then Return, on the second link.
        for (int i = 0; i < number; ++i) {
            Press(Qt::Key_Tab);
        }
        Press(Qt::Key_Return);
    }

private slots:
    void initTestCase() { desktopFont_ = QApplication::font(); }

    void cleanup()
    {
        // Runs after each test and each data row, also after a failed one. The window goes first
        // because it was built on the book.
        window_.reset();
        book_.reset();
        QApplication::setFont(desktopFont_);
    }

    void theContentsListTheHelpsTopicsUnderTheGamesOwn()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        // The names come as a flat list, which says nothing about nesting; the single top-level
        // item checked next puts the other eight under "Tumsvaldis".
        QCOMPARE(TopicNames(),
            QStringList({"Tumsvaldis", "Sezona", "Piedāvājums", "Arests un kukulis", "Pakāpes", "Līderis",
                "Vēsture", "Pogas", "Teksta režīms"}));
        QCOMPARE(Contents()->topLevelItemCount(), 1);
        QVERIFY(Contents()->topLevelItem(0)->isExpanded());
    }

    // A screen reader says "expanded" of a topic only when it has topics under it.
    void onlyATopicWithTopicsIsExpandable()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(Contents());
        QStringList expandable;
        QStringList expanded;
        // Qt presents a tree to screen readers flat, the rows under an expanded item being
        // children of the tree itself, so one loop reaches the inner topics too.
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* topic = tree->child(i);
            if (topic->state().expandable) {
                expandable << topic->text(QAccessible::Name);
            }
            if (topic->state().expanded) {
                expanded << topic->text(QAccessible::Name);
            }
        }

        QCOMPARE(expandable, QStringList {QStringLiteral("Tumsvaldis")});
        QCOMPARE(expanded, QStringList {QStringLiteral("Tumsvaldis")});
    }

    void theFirstPageIsShownWithItsStyleAndTitle()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        // The page is named by its path inside the help file, with a leading slash.
        QCOMPARE(Page()->Page(), std::string("/index.html"));
        QVERIFY(Page()->toPlainText().contains(kFirstPageText));
        QCOMPARE(window_->windowTitle(), HelpTitle("Tumsvaldis"));
        QCOMPARE(Contents()->currentItem(), Topic(QStringLiteral("Tumsvaldis")));
        const QTextBlock heading = Page()->document()->begin();
        QCOMPARE(heading.text(), QStringLiteral("Tumsvaldis"));
        // The colour is read from the first run of text in the heading, so it shows that the style
        // was applied to the text and not merely found.
        QCOMPARE(heading.begin().fragment().charFormat().foreground().color(), kHeadingColour);
    }

    void aTopicChosenInTheContentsIsShownAndTitlesTheWindow()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        // Making the item current is enough to show its page; no key is pressed and the focus does
        // not move.
        Contents()->setCurrentItem(Topic(QStringLiteral("Pakāpes")));

        QCOMPARE(Page()->Page(), std::string("/pakapes.html"));
        QVERIFY(Page()->toPlainText().contains(QStringLiteral("Tava pakāpe ir atkarīga tikai no reitinga.")));
        QCOMPARE(window_->windowTitle(), HelpTitle("Pakāpes"));
    }

    void aLinkInsideTheFileLeadsToItsPageAndTheContentsFollow()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        FollowLink(1);

        QCOMPARE(Page()->Page(), std::string("/sezona.html"));
        QVERIFY(Page()->toPlainText().contains(QStringLiteral("Viena spēle ir viena sezona")));
        QCOMPARE(window_->windowTitle(), HelpTitle("Sezona"));
        // The other direction of the link between the two widgets: here the page moves first and
        // the contents' current topic has to catch up.
        QCOMPARE(Contents()->currentItem(), Topic(QStringLiteral("Sezona")));
        QCOMPARE(QApplication::focusWidget(), Page());
    }

    void aLinkFromASubfolderLeadsBackToAnAnchor()
    {
        QVERIFY(Open(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));

        // The book opens on /sakums.html, and its first link leads down into a folder. The first
        // link there has to be resolved from that folder to get back.
        FollowLink(1);
        QCOMPARE(Page()->Page(), std::string("/nodala/lapa.html"));
        QVERIFY(Page()->toPlainText().contains(QStringLiteral("Ļoti īsa lapa apakšmapē.")));
        FollowLink(1);

        QCOMPARE(Page()->Page(), std::string("/sakums.html"));
        // Page() gives the path without the anchor, which is why the anchor is read from the
        // source address.
        QCOMPARE(Page()->source().fragment(), QStringLiteral("beigas"));
    }

    // The page's second link leaves the file, its third leads to a page the file lacks.
    void aLinkOutOfTheFileOrToNoPageIsNotFollowed_data()
    {
        QTest::addColumn<int>("link");
        // The number is handed to FollowLink, which counts from one.
        QTest::newRow("a web address") << 2;
        QTest::newRow("a page the file lacks") << 3;
    }
    void aLinkOutOfTheFileOrToNoPageIsNotFollowed()
    {
        QFETCH(int, link);
        QVERIFY(Open(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));
        // Taken before the link is followed, to show that the text is untouched and no error page
        // has replaced it.
        const QString shown = Page()->toPlainText();

        FollowLink(link);

        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/sakums.html")));
        QCOMPARE(Page()->toPlainText(), shown);
        // With nothing to go back to, the refused link has left no entry in the history either.
        QVERIFY(!Page()->isBackwardAvailable());
    }

    void thePicturesComeFromTheFileRelativeToThePage()
    {
        QVERIFY(Open(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));
        // The page hands over the picture's bytes as the file holds them, so they are decoded
        // here. Bytes that are no picture would give a null image of size 0 by 0 and fail the next
        // check.
        const QImage picture = QImage::fromData(
            Page()
                ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("punkts.xpm")))
                .toByteArray());
        QCOMPARE(picture.size(), QSize(2, 2));

        // Now on /nodala/lapa.html, so the same picture has to be named with "../" in front.
        FollowLink(1);

        const QVariant fromSubfolder
            = Page()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("../punkts.xpm")));
        QCOMPARE(QImage::fromData(fromSubfolder.toByteArray()), picture);
        // A picture the file does not have where the page looks is shown as missing.
        const QVariant missing
            = Page()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("punkts.xpm")));
        // The type tells the two cases apart: a picture found comes as bytes, a missing one as a
        // ready-made QImage.
        QCOMPARE(missing.userType(), QMetaType::QImage);
        QVERIFY(missing.value<QImage>() != picture);
    }

    // Whatever a page names outside the help file is shown as missing, and the disk is never read for
    // it: not a picture of the player's, not a FIFO that would never answer, not an endless device.
    void aPageShowsNothingFromOutsideTheHelpFile_data()
    {
        // The rows carry a word and not the address, because the temporary folder's path is known
        // only once the test runs.
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file address") << "file";
        QTest::newRow("a path climbing out") << "climbing";
        QTest::newRow("an absolute path") << "absolute";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("the endless device") << "device";
    }
    void aPageShowsNothingFromOutsideTheHelpFile()
    {
        QFETCH(QString, kind);
        const QTemporaryDir folder;
        const QString secret = WriteSecretPicture(folder);
        QVERIFY(!secret.isEmpty());
        const QString fifo = folder.filePath(QStringLiteral("fifo"));
        // Nothing ever writes to this FIFO, so opening it for reading in the usual way would
        // block, and the test would hang instead of failing.
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        // The secret's path is absolute and starts with a slash, so it joins directly onto the
        // last "..". Steps beyond the root stay at the root, so there may be more of them than the
        // page is deep.
        const QMap<QString, QString> sources {{"file", QUrl::fromLocalFile(secret).toString()},
            {"climbing", QStringLiteral("../../../../../../../../../..") + secret}, {"absolute", secret},
            {"fifo", fifo}, {"device", QStringLiteral("/dev/zero")}};
        const QString source = sources.value(kind);
        QVERIFY(Open(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));

        Page()->setHtml(QStringLiteral("<p>Lapa <img src=\"%1\"></p>").arg(source));
        // Drawing the page makes it ask for its picture. For the FIFO and the device, coming back
        // from this call is itself part of the test.
        Page()->grab();

        const QVariant shown = Page()->document()->resource(QTextDocument::ImageResource, QUrl(source));
        // A picture marked as missing comes as a QImage, anything read from a source as bytes.
        // Both are turned into an image, so that a leaked secret would be recognised by its size.
        const QImage picture = shown.userType() == QMetaType::QImage ? shown.value<QImage>()
                                                                     : QImage::fromData(shown.toByteArray());
        QVERIFY(!picture.isNull());
        QVERIFY(picture.size() != QSize(3, 3));
        QVERIFY(Page()->toPlainText().startsWith(QStringLiteral("Lapa")));
    }

    // Neither a link out of the file nor anything else on a page is handed to the desktop.
    void aWebLinkIsNeverHandedToTheDesktop()
    {
        DesktopRecorder desktop;
        for (const QString& scheme : kDesktopSchemes) {
            QDesktopServices::setUrlHandler(scheme, &desktop, "Open");
        }
        // Proves first that the recorder does hear of opened addresses; without this, the empty
        // list at the end would mean nothing. The list is then cleared for the real check.
        QDesktopServices::openUrl(QUrl(QStringLiteral("https://example.org/")));
        QCOMPARE(desktop.opened.size(), 1);
        desktop.opened.clear();
        QVERIFY(Open(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));

        FollowLink(2);
        // The mouse is tried as well as the keyboard. cursorRect() is in the viewport's
        // coordinates, so the viewport gets the click.
        QTest::mouseClick(Page()->viewport(), Qt::LeftButton, {}, Page()->cursorRect().center());

        // The handlers hold for the whole process, and a failing QVERIFY leaves the function at
        // once, so they are taken off before the last check.
        for (const QString& scheme : kDesktopSchemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
        QVERIFY(desktop.opened.isEmpty());
    }

    void withoutContentsThePagesAreListedByTitle()
    {
        QVERIFY(Open(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));

        // "Nodaļa" comes first in the list although the window opens on the other page. The
        // ampersand has to arrive as a plain character both here and in the window's title.
        QCOMPARE(TopicNames(), QStringList({"Nodaļa", "Sākums & gals"}));
        QCOMPARE(window_->windowTitle(), HelpTitle("Sākums & gals"));
        QVERIFY(Page()->toPlainText().contains(QStringLiteral("Pirmā lapa bez satura faila.")));
    }

    void aScreenReaderReadsThePagesText()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(Page());
        // The same interface is asked again after the link is followed, so it must give the text
        // of the page now shown and not the one it was fetched for.
        QAccessibleTextInterface* text = page->textInterface();
        QVERIFY(text != nullptr);
        QVERIFY(text->text(0, text->characterCount()).contains(kFirstPageText));

        FollowLink(1);

        QVERIFY(
            text->text(0, text->characterCount()).contains(QStringLiteral("Viena spēle ir viena sezona")));
    }

    void theContentsAndThePageHaveAccessibleNamesThePageItsTitle()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        QCOMPARE(AccessibleName(Contents()), QStringLiteral("Saturs"));
        QCOMPARE(AccessibleName(Page()), QStringLiteral("Lapa: Tumsvaldis"));

        Contents()->setCurrentItem(Topic(QStringLiteral("Pakāpes")));

        // The name has to change with the page, while the contents keep a fixed one.
        QCOMPARE(AccessibleName(Page()), QStringLiteral("Lapa: Pakāpes"));
    }

    // The arrow keys move a caret through the text, as a screen reader reads it line by line.
    void theKeyboardMovesACaretThroughThePage()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        // Only a move forward is asked for, since how far one line reaches depends on the font and
        // the window's width.
        const int start = Page()->textCursor().position();

        Press(Qt::Key_Down);

        QVERIFY(Page()->textCursor().position() > start);
    }

    void keysMoveBetweenTheContentsAndThePage_data()
    {
        QTest::addColumn<bool>("fromContents");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // There is no row for Tab from the page: there it stops at the links first, which
        // tabLeavesThePageAfterItsLinks covers.
        QTest::newRow("Tab from the contents") << true << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("F6 from the contents") << true << int(Qt::Key_F6) << int(Qt::NoModifier);
        QTest::newRow("F6 from the page") << false << int(Qt::Key_F6) << int(Qt::NoModifier);
        QTest::newRow("Shift+F6 from the page") << false << int(Qt::Key_F6) << int(Qt::ShiftModifier);
    }
    void keysMoveBetweenTheContentsAndThePage()
    {
        QFETCH(bool, fromContents);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        // The casts give both branches of the conditional one type, as the two widget classes do
        // not convert to each other.
        QWidget* from = fromContents ? static_cast<QWidget*>(Contents()) : Page();
        QWidget* to = fromContents ? static_cast<QWidget*>(Page()) : Contents();
        from->setFocus();
        // Makes sure of the starting point, so that the last focus check proves a move.
        QCOMPARE(QApplication::focusWidget(), from);

        Press(key, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(QApplication::focusWidget(), to);
        QCOMPARE(Page()->Page(), std::string("/index.html"));
    }

    // Tab goes from link to link on the page, and after its last link on to the contents.
    void tabLeavesThePageAfterItsLinks()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        // The number of links on the help's first page; it has to change when that page gains or
        // loses one.
        const int links = 8;
        for (int i = 0; i < links; ++i) {
            Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Page());
            QVERIFY(Page()->textCursor().charFormat().isAnchor());
        }

        Press(Qt::Key_Tab);

        QCOMPARE(QApplication::focusWidget(), Contents());
    }

    void enterOnATopicOpensItsPageAndMovesThere()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Contents()->setFocus();
        {
            // Without the blocker, making the topic current would already open its page, and
            // Return would have nothing left to prove. The block ends with the braces, so the
            // window hears the tree again when the key comes.
            const QSignalBlocker quiet(Contents());
            Contents()->setCurrentItem(Topic(QStringLiteral("Līderis")));
        }
        QCOMPARE(Page()->Page(), std::string("/index.html"));

        Press(Qt::Key_Return);

        QCOMPARE(Page()->Page(), std::string("/lideris.html"));
        QCOMPARE(QApplication::focusWidget(), Page());
    }

    // Whichever way a page is reached from the page, the focus stays there with the caret at its top,
    // where a screen reader reads on from.
    void aPageReachedFromThePageHasTheCaretAtItsTop_data()
    {
        // The moves are made in order: "link", "back", "forward" goes from /index.html to
        // /sezona.html, back, and to /sezona.html again.
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("page");
        QTest::newRow("a link") << QStringList {"link"} << "/sezona.html";
        QTest::newRow("back") << QStringList {"link", "back"} << "/index.html";
        QTest::newRow("forward") << QStringList {"link", "back", "forward"} << "/sezona.html";
    }
    void aPageReachedFromThePageHasTheCaretAtItsTop()
    {
        QFETCH(QStringList, moves);
        QFETCH(QString, page);
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        for (const QString& move : moves) {
            if (move == QStringLiteral("link")) {
                FollowLink(1);
            } else {
                Press(move == QStringLiteral("back") ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
            }
        }

        QCOMPARE(QString::fromStdString(Page()->Page()), page);
        QCOMPARE(QApplication::focusWidget(), Page());
        // Spoken, as the page's new name is not.
        QCOMPARE(AccessibleName(window_->findChild<QWidget*>(QStringLiteral("spokenNotice"))),
            AccessibleName(Page()));
        // Tab selects the text of the link it stops on, so a selection left over from the old page
        // would show here.
        QVERIFY(!Page()->textCursor().hasSelection());
        // Asked through the accessible interface, because that is the position a screen reader
        // gets.
        QCOMPARE(QAccessible::queryAccessibleInterface(Page())->textInterface()->cursorPosition(), 0);
    }

    void aLinkToAnAnchorPutsTheCaretThere()
    {
        QVERIFY(Open(TUMSVALDIS_BOOK_WITHOUT_CONTENTS));
        // Leads to the page in the subfolder, whose first link points back to the anchor.
        FollowLink(1);

        FollowLink(1);

        QCOMPARE(Page()->source().fragment(), QStringLiteral("beigas"));
        const QTextBlock caretBlock = Page()->textCursor().block();
        // Rules out the top of the page, where the caret lands after a link without an anchor.
        QVERIFY(Page()->textCursor().position() > 0);
        QVERIFY(caretBlock.text().startsWith(QStringLiteral("Beigas")));
    }

    // The focus reaching a link is told with the link's text.
    void aLinkInFocusIsSpokenWithItsText()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        Press(Qt::Key_Tab);

        auto* notice = window_->findChild<QWidget*>(QStringLiteral("spokenNotice"));
        QVERIFY(notice != nullptr);
        QVERIFY(notice->isVisible());
        QCOMPARE(
            AccessibleName(notice), QStringLiteral("Saite: %1").arg(Page()->textCursor().selectedText()));
        // If nothing were selected, a notice of "Saite: " with no text after it would pass the
        // comparison above.
        QVERIFY(!Page()->textCursor().selectedText().isEmpty());
    }

    void keysGoBackAndForward_data()
    {
        QTest::addColumn<bool>("fromContents");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Left on the page") << false << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("Backspace on the page") << false << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left in the contents") << true << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("Backspace in the contents") << true << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    }
    void keysGoBackAndForward()
    {
        QFETCH(bool, fromContents);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        // Gives the history a page to go back to.
        FollowLink(1);
        if (fromContents) {
            Contents()->setFocus();
        }

        Press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Page()->Page(), std::string("/index.html"));
        QCOMPARE(Contents()->currentItem(), Topic(QStringLiteral("Tumsvaldis")));

        // Sent to whichever widget has the focus, so the rows starting in the contents try going
        // forward from there too.
        Press(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(Page()->Page(), std::string("/sezona.html"));
    }

    // Ctrl++ and Ctrl+= make the text larger, Ctrl+- smaller, each up to a bound, and Ctrl+0 brings
    // back the size at the start; from the contents as from the page.
    void keysZoomTheTextWithinBounds_data()
    {
        QTest::addColumn<bool>("fromContents");
        QTest::newRow("on the page") << false;
        QTest::newRow("in the contents") << true;
    }
    void keysZoomTheTextWithinBounds()
    {
        QFETCH(bool, fromContents);
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        if (fromContents) {
            Contents()->setFocus();
        }
        const double start = PageTextSize();
        // The height of the laid-out text shows that the page really grew, and not just the font's
        // number.
        const qreal startHeight = Page()->document()->size().height();

        Press(Qt::Key_Plus, Qt::ControlModifier);
        const double larger = PageTextSize();
        Press(Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(larger > start);
        QVERIFY(PageTextSize() > larger);
        QVERIFY(Page()->document()->size().height() > startHeight);
        // Forty steps are meant to run well past the bound, so the size must stop exactly at three
        // times the start: from 10 points at 30, and in the other direction at 5.
        for (int i = 0; i < 40; ++i) {
            Press(Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(PageTextSize(), start * 3);

        Press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(PageTextSize(), start);

        Press(Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(PageTextSize() < start);
        for (int i = 0; i < 40; ++i) {
            Press(Qt::Key_Minus, Qt::ControlModifier);
        }
        QCOMPARE(PageTextSize(), start / 2);
        Press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(PageTextSize(), start);
    }

    // Ctrl with the wheel zooms by a step a notch, a touchpad's small turns adding up to a notch; the
    // wheel alone scrolls.
    void theWheelWithCtrlZoomsTheText()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        const double start = PageTextSize();

        TurnWheel(120, Qt::ControlModifier);
        const double larger = PageTextSize();
        // Half a notch changes nothing yet; the second half completes it.
        TurnWheel(60, Qt::ControlModifier);
        QCOMPARE(PageTextSize(), larger);
        TurnWheel(60, Qt::ControlModifier);
        const double largerStill = PageTextSize();
        // Three notches down after two up end one step below the start.
        TurnWheel(-360, Qt::ControlModifier);
        const double smaller = PageTextSize();
        TurnWheel(-120, Qt::NoModifier);

        QVERIFY(larger > start);
        QVERIFY(largerStill > larger);
        QVERIFY(smaller < start);
        QCOMPARE(PageTextSize(), smaller);
    }

    // The window's size at the start is measured in the desktop's font, so it follows the font and
    // its DPI, and stays within the screen.
    void theStartSizeFollowsTheDesktopsFont()
    {
        const QFont desktop = QApplication::font();
        QSize sizes[2];
        // The second size is one and a half times the first, and both are small, to keep the
        // windows clear of the screen's bound, which would spoil the ratio.
        const int pointSizes[2] {6, 9};
        for (int i = 0; i < 2; ++i) {
            QFont font = desktop;
            font.setPointSize(pointSizes[i]);
            // Set before Open(), since the window takes its size when it is made. cleanup() puts
            // the font back.
            QApplication::setFont(font);
            QVERIFY(Open(TUMSVALDIS_HELP_FILE));
            sizes[i] = window_->size();
        }
        QFont huge = desktop;
        // Large enough to press against the screen's bound, yet the window must still come out
        // wider than at 9 points.
        huge.setPointSize(40);
        QApplication::setFont(huge);
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        const QSize hugeSize = window_->size();

        // Rounded as whole pixels need: a width of 401 at 6 points gives 601.5, compared as 602.
        QCOMPARE(sizes[1].width(), qRound(sizes[0].width() * 1.5));
        QCOMPARE(sizes[1].height(), qRound(sizes[0].height() * 1.5));
        const QSize screen = window_->screen()->availableGeometry().size();
        QVERIFY(hugeSize.width() <= screen.width() && hugeSize.height() <= screen.height());
        QVERIFY(hugeSize.width() > sizes[1].width());
    }

    void keysCloseTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier);
    }
    void keysCloseTheWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));

        Press(key, Qt::KeyboardModifiers(modifiers));

        // Closing hides the window but does not destroy it here: window_ still owns it, so it can
        // be asked.
        QVERIFY(!window_->isVisible());
    }
};

} // namespace tumsvaldis::viewer

// The generated main() creates the QApplication before the test object, as widgets and fonts need
// one. The .moc file included after it holds the meta-object code of the two Q_OBJECT classes
// declared in this source file.
QTEST_MAIN(tumsvaldis::viewer::HelpWindowTest)
#include "help_window_test.moc"
