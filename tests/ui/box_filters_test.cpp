/*
 * Checks the three text helpers for input boxes against tables of cases, without opening a window.
 * Ages are brought to one standard spelling under a given locale, and text that is no number
 * becomes empty. Names are stripped of control characters and split into the letters Windows-1257
 * can hold and those it cannot. The age table serves two tests: one for the result, and one
 * showing that a result put through again stays the same.
 */
#include "ui/windows/box_filters.h"

#include <QTest>

namespace tumsvaldis::ui {
namespace {

// The locales are named outright so that the outcome does not depend on the settings of the
// machine running the tests.
const QLocale kC = QLocale::c();
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kLatvian(QLocale::Latvian, QLocale::Latvia);

// The row name must tell the cases apart in a failure report, so it starts with the locale: the
// same text can give different results, as "7," does in C and in Latvian.
void AddCase(const char* name, const QLocale& locale, const QString& text, const QString& standard)
{
    QTest::newRow(name) << locale << text << standard;
}

} // namespace

class BoxFiltersTest : public QObject {
    Q_OBJECT

private slots:
    void standardText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("standard");

        AddCase("C: plain", kC, "25", "25");
        AddCase("C: zero", kC, "0", "0");
        AddCase("C: leading zero", kC, "05", "5");
        AddCase("C: zeros only", kC, "00", "0");
        AddCase("C: plus sign", kC, "+7", "7");
        AddCase("C: minus sign", kC, "-5", "-5");
        // Zero loses its sign, while "-5" above keeps it.
        AddCase("C: minus zero", kC, "-0", "0");
        AddCase("C: spaces around", kC, " 4 ", "4");
        // An exponent is written out: "1e2" becomes "100" and "1.5e1" becomes "15".
        AddCase("C: exponent", kC, "1e2", "100");
        AddCase("C: capital exponent", kC, "1E2", "100");
        AddCase("C: fraction exponent", kC, "1.5e1", "15");
        AddCase("C: trailing point", kC, "7.", "7");
        AddCase("C: fraction", kC, "0.5", "0.5");
        AddCase("C: bare fraction", kC, ".5", "0.5");
        AddCase("C: trailing fraction zero", kC, "2.50", "2.5");
        // From here to the end of the C rows the result is empty. Text that is only partly a
        // number, such as "25x", is refused whole and not cut down to 25.
        AddCase("C: empty", kC, "", "");
        AddCase("C: spaces only", kC, "  ", "");
        AddCase("C: sign only", kC, "-", "");
        AddCase("C: letter", kC, "x", "");
        AddCase("C: digits then letter", kC, "25x", "");
        AddCase("C: sign after digit", kC, "5-", "");
        AddCase("C: two signs", kC, "+-1", "");
        AddCase("C: exponent without digits", kC, "1e", "");
        AddCase("C: hexadecimal", kC, "0x10", "");
        AddCase("C: comma as decimal", kC, "7,", "");
        AddCase("C: infinity", kC, "inf", "");
        AddCase("C: not a number", kC, "nan", "");

        AddCase("English: leading zero", kEnglish, "05", "5");
        AddCase("English: fraction", kEnglish, "0.5", "0.5");
        AddCase("English: trailing point", kEnglish, "7.", "7");
        // The large number comes back without group separators, though English would normally
        // write 1,000,000.
        AddCase("English: large exponent", kEnglish, "1e6", "1000000");

        AddCase("Latvian: leading zero", kLatvian, "05", "5");
        AddCase("Latvian: plus sign", kLatvian, "+7", "7");
        AddCase("Latvian: minus sign", kLatvian, "-5", "-5");
        AddCase("Latvian: exponent", kLatvian, "1e2", "100");
        AddCase("Latvian: trailing comma", kLatvian, "7,", "7");
        AddCase("Latvian: fraction", kLatvian, "2,5", "2,5");
        AddCase("Latvian: bare fraction", kLatvian, ",5", "0,5");
        AddCase("Latvian: negative fraction", kLatvian, "-0,5", "-0,5");
        // The point is refused rather than read as a decimal sign, so "2.5" can become neither 2,5
        // nor 25.
        AddCase("Latvian: point is no decimal", kLatvian, "2.5", "");
        AddCase("Latvian: trailing point", kLatvian, "7.", "");
        AddCase("Latvian: letter", kLatvian, "x", "");
        AddCase("Latvian: empty", kLatvian, "", "");
    }

    void standardText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, standard);
        QCOMPARE(StandardAgeText(text, locale), standard);
    }

    // The dialog sets the standard text back into the box, and that must be left alone.
    void standardTextIsStable_data() { standardText_data(); }
    void standardTextIsStable()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, standard);
        // Only the result column is fed back in. For instance ",5" gives "0,5", and "0,5" must
        // give "0,5" again; an empty result must stay empty.
        QCOMPARE(StandardAgeText(standard, locale), standard);
    }

    void printableTextDropsControlCharactersOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printable");
        QTest::newRow("plain") << QStringLiteral("Žibens 7") << QStringLiteral("Žibens 7");
        // Line breaks are removed and not replaced by a space, so the two words run together.
        QTest::newRow("line breaks") << QStringLiteral("Ēnu\r\nKārlis\n") << QStringLiteral("ĒnuKārlis");
        // The length 5 is given because the text holds a nul, at which a search for the end would
        // stop after "a".
        QTest::newRow("nul and tab") << QString::fromUtf16(u"a\0b\tc", 5) << QStringLiteral("abc");
        QTest::newRow("markup stays") << QStringLiteral("<b>&amp;</b>") << QStringLiteral("<b>&amp;</b>");
    }

    void printableTextDropsControlCharactersOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, printable);
        QCOMPARE(PrintableText(text), printable);
    }

    void storableSplitKeepsWhatWindows1257Holds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refused");
        QTest::newRow("Latvian") << QStringLiteral("Ērglis Ķēniņš") << QStringLiteral("Ērglis Ķēniņš")
                                 << QString();
        QTest::newRow("Cyrillic") << QStringLiteral("Жора") << QString() << QStringLiteral("Жора");
        // The refused letters come in the order they first appear: Ж occurs twice but is listed
        // once, followed by ё.
        QTest::newRow("each refused letter once")
            << QStringLiteral("aЖbЖcё") << QStringLiteral("abc") << QStringLiteral("Жё");
        // This character takes two UTF-16 units. The split must move both together, or half a
        // character would land on either side.
        QTest::newRow("outside the basic plane")
            << QStringLiteral("x😀y") << QStringLiteral("xy") << QStringLiteral("😀");
        QTest::newRow("symbols of the code page")
            << QStringLiteral("€ „x“ ©") << QStringLiteral("€ „x“ ©") << QString();
    }

    void storableSplitKeepsWhatWindows1257Holds()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(QString, refused);
        const StorableSplit split = SplitStorable(text);
        // Both halves are compared, so a letter that is lost or counted on both sides shows up.
        QCOMPARE(split.kept, kept);
        QCOMPARE(split.refused, refused);
    }
};

} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::BoxFiltersTest)
#include "box_filters_test.moc"
