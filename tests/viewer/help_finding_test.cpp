// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a page in the help viewer by keyboard alone: the index filtered as a keyword is typed, the
// search over the pages' text with its results by title, in the help of each language, and what a
// screen reader is told of them.
#include "viewer/help_window.h"
#include "viewer/page_view.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace tumsvaldis::viewer {

namespace {

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

// Types the text as a keyboard of its language would, a letter without a key of its own too.
void Type(const QString& text)
{
    // The event carries the letter as its text with no key code, and a line edit inserts that
    // text. This way "š" or "ū" arrives like any other letter. The focus is looked up anew for
    // each letter.
    for (const QChar letter : text) {
        QTest::sendKeyEvent(
            QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, letter, Qt::NoModifier);
    }
}

// Rows that are hidden still count in count(), so the list has to be walked and its hidden rows
// left out to get what the user sees.
QStringList ShownItems(const QListWidget* list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden()) {
            shown << list->item(row)->text();
        }
    }
    return shown;
}

// A copy of what was heard at one moment: typing afterwards does not change it, so a test can keep
// one from before an action.
struct Heard {
    QAccessible::Role role;
    QString name;
    QString description;
};

// The object must not be null. HeardOnCurrentItem checks this for itself, as a list may have no
// item in focus.
Heard HeardOn(QAccessibleInterface* object)
{
    return {object->role(), object->text(QAccessible::Name), object->text(QAccessible::Description)};
}

Heard HeardOn(QWidget* widget) { return HeardOn(QAccessible::queryAccessibleInterface(widget)); }

// What is heard on the list's item in focus: the list's focused child.
Heard HeardOnCurrentItem(QListWidget* list)
{
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list)->focusChild();
    // NoRole with empty texts stands for no item in focus, so the test fails on a comparison
    // instead of crashing.
    return item == nullptr ? Heard {QAccessible::NoRole, {}, {}} : HeardOn(item);
}

} // namespace

// There is no init here: the tests run on different help files, so each calls Open with its own
// and cleanup takes both objects down again.
class HelpFindingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelpBook> book_;
    // Made from the book, and declared after it so that it is destroyed before it.
    std::unique_ptr<HelpWindow> window_;

    // A failed QVERIFY in a helper would return from the helper alone and let the test run on. So
    // this reports a bool, which the test itself has to verify.
    [[nodiscard]] bool Open(const QString& file)
    {
        // Meant for one call in a test: a second would replace the book while the window made from
        // the old one still stands.
        book_ = std::make_unique<HelpBook>(file.toStdString());
        window_ = std::make_unique<HelpWindow>(*book_);
        window_->show();
        // The tests rely on this starting point: the window is active, so keys have a target, and
        // the focus is on the page, not in the navigation.
        return QTest::qWaitForWindowActive(window_.get()) && QApplication::focusWidget() == Page();
    }

    template <typename Widget> Widget* Find(const char* name) const
    {
        return window_->findChild<Widget*>(QLatin1String(name));
    }

    PageView* Page() const { return Find<PageView>("page"); }
    QLineEdit* Filter() const { return Find<QLineEdit>("indexFilter"); }
    QListWidget* Index() const { return Find<QListWidget>("index"); }
    QLineEdit* Words() const { return Find<QLineEdit>("searchWords"); }
    QListWidget* Results() const { return Find<QListWidget>("searchResults"); }

    // What the window last said aloud through its spoken notice; empty when nothing stands.
    QString SaidAloud() const
    {
        // A missing notice and a hidden one both give an empty string, so a test may ask before
        // anything has been said.
        auto* notice = Find<QWidget>("spokenNotice");
        return notice != nullptr && notice->isVisible() ? HeardOn(notice).name : QString();
    }

private slots:
    void cleanup()
    {
        // The window goes first because it was made from the book.
        window_.reset();
        book_.reset();
    }

    // Alt+R goes to the index; typing keeps the keywords that hold the text, Down goes to the first,
    // and Enter opens its page and moves there.
    void typingFiltersTheIndexAndEnterOpensTheKeywordsPage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("page");
        // "kuk" finds Kukulis and, below, "BRIB" finds Bribe: the case of the letters does not
        // matter in either direction.
        QTest::newRow("Latvian") << TUMSVALDIS_HELP_FILE << "kuk" << QStringList {"Kukulis"}
                                 << "/arests.html";
        QTest::newRow("English") << TUMSVALDIS_ENGLISH_HELP_FILE << "BRIB" << QStringList {"Bribe"}
                                 << "/arests.html";
        // A keyword under another is listed as one line with its parent in front, and the text
        // typed may match the later part: "apakš" is found in "Nodaļa, apakšmape".
        QTest::newRow("a keyword under another") << TUMSVALDIS_BOOK_WITHOUT_CONTENTS << "apakš"
                                                 << QStringList {"Nodaļa, apakšmape"} << "/nodala/lapa.html";
    }
    void typingFiltersTheIndexAndEnterOpensTheKeywordsPage()
    {
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, page);
        QVERIFY(Open(file));

        // The same key serves the row with the English file: access keys follow the language of
        // the window's own texts, not that of the help file opened.
        Press(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Filter());
        Type(typed);
        QCOMPARE(ShownItems(Index()), shown);
        Press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Index());
        // Takes the first of the expected keywords, so a row of the data must name at least one.
        QCOMPARE(Index()->currentItem()->text(), shown.front());
        Press(Qt::Key_Return);

        QCOMPARE(Page()->Page(), page.toStdString());
        QCOMPARE(QApplication::focusWidget(), Page());
    }

    void theArrowKeysGoAmongTheFilteredKeywordsOnly()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_R, Qt::AltModifier);
        Type(QStringLiteral("re"));
        // The text may stand anywhere in a keyword: at the start of Rekords, inside Arests, in the
        // second word of "Teksta režīms" and at the end of Vēsture.
        QCOMPARE(
            ShownItems(Index()), QStringList({"Arests", "Reitings", "Rekords", "Teksta režīms", "Vēsture"}));

        // The first Down moves from the filter onto Arests, the second to Reitings and the third
        // to Rekords, passing over the hidden keywords between them.
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QCOMPARE(Index()->currentItem()->text(), QStringLiteral("Rekords"));
        Press(Qt::Key_Return);

        QCOMPARE(Page()->Page(), std::string("/lideris.html"));
    }

    void enterInTheFilterOpensTheFirstKeywordShown()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_R, Qt::AltModifier);
        // Capitals outside ASCII have to match as well: "VĒST" finds Vēsture.
        Type(QStringLiteral("VĒST"));

        // Pressed in the filter itself, without going down to the list first.
        Press(Qt::Key_Return);

        QCOMPARE(Page()->Page(), std::string("/vesture.html"));
        QCOMPARE(QApplication::focusWidget(), Page());
    }

    void aFilterThatHoldsNoKeywordOpensNothingAndIsHeard()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_R, Qt::AltModifier);
        Type(QStringLiteral("zzz"));
        QVERIFY(ShownItems(Index()).isEmpty());

        // With no keyword shown there is nothing to move to, so the focus stays in the filter,
        // where the text can be corrected.
        Press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Filter());
        Press(Qt::Key_Return);

        // Still the page the book opened on, so Enter did not fall back to a hidden keyword.
        QCOMPARE(Page()->Page(), std::string("/index.html"));
        QCOMPARE(HeardOn(Index()).description, QStringLiteral("Atslēgvārdi: 0 no 19"));
    }

    // Alt+M goes to the search; Enter lists the pages that hold the words by their titles and moves
    // to the first, and Enter on it opens it.
    void aSearchListsThePagesByTitleAndEnterOpensOne_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("page");
        QTest::newRow("Latvian") << TUMSVALDIS_HELP_FILE << "tastatūra" << QStringList {"Pogas"}
                                 << "/pogas.html";
        QTest::newRow("English") << TUMSVALDIS_ENGLISH_HELP_FILE << "Underlined" << QStringList {"Buttons"}
                                 << "/pogas.html";
        // The page's bytes have to be decoded from their own character set before the search, or
        // "ĻOTI" would not match. It is typed in capitals to test the case as well.
        QTest::newRow("a Windows-1257 page")
            << TUMSVALDIS_BOOK_WITHOUT_CONTENTS << "ĻOTI" << QStringList {"Nodaļa"} << "/nodala/lapa.html";
        // With two pages found, the order matters: Buttons comes first, so the second Enter opens
        // /pogas.html and not the page about history.
        QTest::newRow("two pages") << TUMSVALDIS_ENGLISH_HELP_FILE << "keyboard"
                                   << QStringList {"Buttons", "History"} << "/pogas.html";
    }
    void aSearchListsThePagesByTitleAndEnterOpensOne()
    {
        QFETCH(QString, file);
        QFETCH(QString, words);
        QFETCH(QStringList, titles);
        QFETCH(QString, page);
        QVERIFY(Open(file));

        Press(Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Words());
        Type(words);
        // This Enter runs the search and moves to the results. The one further down, pressed
        // there, opens the current result.
        Press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Results());
        QStringList found;
        // Takes in all rows, hidden or not, unlike ShownItems: a page that does not match must not
        // be in the list at all.
        for (int row = 0; row < Results()->count(); ++row) {
            found << Results()->item(row)->text();
        }
        QCOMPARE(found, titles);
        // The first result is current without an arrow key, so Enter has something to open at
        // once.
        QCOMPARE(Results()->currentRow(), 0);
        Press(Qt::Key_Return);

        QCOMPARE(Page()->Page(), page.toStdString());
        QCOMPARE(QApplication::focusWidget(), Page());
    }

    void aSearchThatFindsNothingSaysSo()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_M, Qt::AltModifier);
        Type(QStringLiteral("zzz"));

        Press(Qt::Key_Return);

        QCOMPARE(Results()->count(), 0);
        // The focus moves even to an empty list, since it is the list's description that tells a
        // screen reader nothing was found.
        QCOMPARE(QApplication::focusWidget(), Results());
        QCOMPARE(HeardOn(Results()).description, QStringLiteral("Neviena lapa nesatur šos vārdus."));
    }

    void enterWithoutWordsStaysInTheField()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_M, Qt::AltModifier);
        // Spaces alone count as no words. No search is made, so the description below stays empty
        // instead of saying that no page holds them.
        Type(QStringLiteral("  "));

        Press(Qt::Key_Return);

        QCOMPARE(QApplication::focusWidget(), Words());
        QCOMPARE(HeardOn(Results()).description, QString());
    }

    void aScreenReaderHearsTheIndexByName()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_R, Qt::AltModifier);

        const Heard filter = HeardOn(Filter());
        QCOMPARE(filter.role, QAccessible::EditableText);
        QCOMPARE(filter.name, QStringLiteral("Atslēgvārds rādītājā"));
        // The filter was heard before this, the list is heard after it: its description has to
        // give the new count, 1 of 19.
        Type(QStringLiteral("pak"));
        const Heard index = HeardOn(Index());
        QCOMPARE(index.role, QAccessible::List);
        QCOMPARE(index.name, QStringLiteral("Rādītājs"));
        QCOMPARE(index.description, QStringLiteral("Atslēgvārdi: 1 no 19"));
        Press(Qt::Key_Down);
        const Heard keyword = HeardOnCurrentItem(Index());
        QCOMPARE(keyword.role, QAccessible::ListItem);
        QCOMPARE(keyword.name, QStringLiteral("Pakāpe"));
    }

    void aScreenReaderHearsASearchResultByTitleWithTheTextAroundIt()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_M, Qt::AltModifier);
        const Heard words = HeardOn(Words());
        QCOMPARE(words.role, QAccessible::EditableText);
        QCOMPARE(words.name, QStringLiteral("Meklējamie vārdi"));
        QCOMPARE(words.description, QStringLiteral("Enter meklē lapās"));
        Type(QStringLiteral("tastatūra"));
        Press(Qt::Key_Return);

        const Heard results = HeardOn(Results());
        QCOMPARE(results.role, QAccessible::List);
        QCOMPARE(results.name, QStringLiteral("Atrastās lapas"));
        QCOMPARE(results.description, QStringLiteral("Atrastās lapas: 1"));
        const Heard result = HeardOnCurrentItem(Results());
        QCOMPARE(result.role, QAccessible::ListItem);
        QCOMPARE(result.name, QStringLiteral("Pogas"));
        // The description quotes the page around the match. It also shows that the words are found
        // inside longer ones: "tastatūra" was typed and the page has "tastatūras".
        QVERIFY2(result.description.contains(QStringLiteral("no tastatūras: turi Alt")),
            qPrintable(result.description));
    }

    // Orca names a list that takes the focus but not its chosen item, and says nothing of a page whose
    // caret moved before the focus came: those are said aloud.
    void theKeywordThePageFoundAndThePageOpenedAreSaidAloud()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_R, Qt::AltModifier);
        Type(QStringLiteral("pak"));
        Press(Qt::Key_Down);
        QCOMPARE(SaidAloud(), QStringLiteral("Pakāpe"));
        Press(Qt::Key_Return);
        QCOMPARE(SaidAloud(), Page()->accessibleName());
        // The comparison above would also hold if both texts were empty. This makes sure that
        // something was said and that it names a page.
        QVERIFY(SaidAloud().startsWith(QStringLiteral("Lapa: ")));

        Press(Qt::Key_M, Qt::AltModifier);
        Type(QStringLiteral("tastatūra"));
        Press(Qt::Key_Return);
        // The title is followed by more text in the same notice, so only its beginning is
        // compared.
        QVERIFY2(SaidAloud().startsWith(QStringLiteral("Pogas. ")), qPrintable(SaidAloud()));
    }

    void theTabsAreNamedForAScreenReader()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(window_->findChild<QTabBar*>());
        QStringList names;
        for (int tab = 0; tab < tabs->childCount(); ++tab) {
            // A tab bar's accessible children include its scroll buttons as well as its tabs, so
            // they are told apart by role.
            if (tabs->child(tab)->role() == QAccessible::PageTab) {
                names << tabs->child(tab)->text(QAccessible::Name);
            }
        }
        // The names come without the ampersands that mark the access keys in the tabs' texts.
        QCOMPARE(names, QStringList({"Saturs", "Rādītājs", "Meklēšana"}));
    }

    // Tab and F6 go between the chosen tab and the page, and the tab's access key back to it.
    void keysMoveBetweenTheChosenTabAndThePage()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_R, Qt::AltModifier);
        // Tab visits the filter and then the list within the chosen tab before it leaves for the
        // page, which takes the second press.
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Index());

        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Page());
        Press(Qt::Key_F6);
        // F6 comes back to the tab's first field, the filter, although the list was the last to
        // have the focus there.
        QCOMPARE(QApplication::focusWidget(), Filter());
        Press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), Page());
        // The index is already the chosen tab, so the key changes no tab here, but it still has to
        // bring the focus back from the page.
        Press(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Filter());
    }

    // After the first page's eight links Tab goes on to the chosen tab, not to a hidden one.
    void tabGoesFromThePageToTheChosenTab()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        Press(Qt::Key_M, Qt::AltModifier);
        Press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), Page());

        // Eight presses go through the links and the ninth leaves the page. A link added to or
        // taken from the first page changes this number.
        for (int link = 0; link < 9; ++link) {
            Press(Qt::Key_Tab);
        }

        QCOMPARE(QApplication::focusWidget(), Words());
    }

    void ctrlTabGoesFromTabToTab()
    {
        QVERIFY(Open(TUMSVALDIS_HELP_FILE));
        // Leaves the page for the tab chosen at the start, the contents. From there Ctrl+Tab goes
        // to the index and then to the search, landing in the text field of each.
        Press(Qt::Key_F6);

        Press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Filter());
        Press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Words());
    }
};

} // namespace tumsvaldis::viewer

// Builds the QApplication that the widgets need before any of the slots run.
QTEST_MAIN(tumsvaldis::viewer::HelpFindingTest)
#include "help_finding_test.moc"
