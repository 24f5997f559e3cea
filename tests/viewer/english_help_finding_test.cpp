// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's index and search in English, from the catalogue the build compiled from
// po/en.po, on the English help file: their tabs' access keys and what a screen reader hears.
#include "texts/catalogue.h"
#include "texts/language.h"
#include "viewer/help_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <clocale>
#include <memory>

namespace tumsvaldis::viewer {

namespace {

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whichever widget has the focus, so a press follows the focus as a user's
    // would, and needs an active window.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

QString Heard(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

} // namespace

class EnglishHelpFindingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelpBook> book_;
    // Declared after the book it is made from, so that it is destroyed first.
    std::unique_ptr<HelpWindow> window_;

    template <typename Widget> Widget* Find(const char* name) const
    {
        return window_->findChild<Widget*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        // QTEST_MAIN has built the application by now, which on Unix takes up the environment's
        // locale. Setting it here, afterwards, keeps the machine's own locale out of the test.
        std::setlocale(LC_ALL, "C");
        // Language and catalogue are chosen once, before init builds the first window, so the
        // windows' texts are English from the start.
        SpeakLanguage("en");
        OpenCatalogue(TUMSVALDIS_BUILD_LOCALE);
    }

    void init()
    {
        book_ = std::make_unique<HelpBook>(TUMSVALDIS_ENGLISH_HELP_FILE);
        window_ = std::make_unique<HelpWindow>(*book_);
        window_->show();
        // Without an active window there is no focus widget for Press to send keys to.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Runs after a failed test too, so the next one starts with a new book and window.
    void cleanup()
    {
        window_.reset();
        book_.reset();
    }

    void theTabsSpeakEnglish()
    {
        const auto* tabs = Find<QTabWidget>("navigation");
        QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
            QStringList({"&Contents", "&Index", "&Search"}));
    }

    void altIOpensTheIndexHeardInEnglish()
    {
        Press(Qt::Key_I, Qt::AltModifier);
        auto* filter = Find<QLineEdit>("indexFilter");
        QCOMPARE(QApplication::focusWidget(), filter);
        QTest::keyClicks(filter, QStringLiteral("leader"));

        QCOMPARE(Heard(filter, QAccessible::Name), QStringLiteral("Keyword in the index"));
        auto* index = Find<QListWidget>("index");
        QCOMPARE(Heard(index, QAccessible::Name), QStringLiteral("Index"));
        // Typing "leader" leaves one keyword of the 19, and the description follows the filter
        // without Enter.
        QCOMPARE(Heard(index, QAccessible::Description), QStringLiteral("Keywords: 1 of 19"));
    }

    void altSSearchesHeardInEnglish()
    {
        Press(Qt::Key_S, Qt::AltModifier);
        auto* words = Find<QLineEdit>("searchWords");
        QCOMPARE(QApplication::focusWidget(), words);
        QCOMPARE(Heard(words, QAccessible::Name), QStringLiteral("Words to search for"));
        QCOMPARE(Heard(words, QAccessible::Description), QStringLiteral("Enter searches the pages"));
        QTest::keyClicks(words, QStringLiteral("underlined"));
        Press(Qt::Key_Return);

        auto* results = Find<QListWidget>("searchResults");
        QCOMPARE(QApplication::focusWidget(), results);
        QCOMPARE(Heard(results, QAccessible::Name), QStringLiteral("Pages found"));
        // Compared before the current item is used: a failed comparison leaves the test here,
        // while an empty list would have no current item to ask for its text.
        QCOMPARE(Heard(results, QAccessible::Description), QStringLiteral("Pages found: 1"));
        QCOMPARE(results->currentItem()->text(), QStringLiteral("Buttons"));
    }
};

} // namespace tumsvaldis::viewer

QTEST_MAIN(tumsvaldis::viewer::EnglishHelpFindingTest)
#include "english_help_finding_test.moc"
