// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodings/cp1257.h"
#include "tests/support/career_position.h"
#include "tests/ui/window_fixture.h"
#include "ui/artwork/artwork.h"
#include "ui/look/look.h"
#include "ui/windows/main_window.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace tumsvaldis::ui::testing {

namespace {

// Where a control stands: on the window itself, or on one of the two picture panels (measured
// from the panel's inner corner, inside its one-pixel frame).
enum class On { Window, Panel };

// A control that keeps its drawn size; labels size themselves to their text.
enum class Size { Fixed, OfText };

// Gives the caption as it is drawn: "E&xit" is measured as "Exit". The removal works on a copy, so
// the caller's string is untouched.
QString CaptionText(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

} // namespace

// Compares the main window of one running program with the positions, sizes and fonts it was drawn
// with, and checks its focus, pointer and accessibility. The tests share that program and run in
// the order of their declaration. Some of them write to the career state, and not all put it back:
// after the crime catalogue test the level stays at 10, and the markup test leaves its nickname in
// place. A test that needs the starting position belongs before them.
class LayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramRun> run;
    // Borrowed from run->shell and usable only until cleanupTestCase() resets run.
    MainWindow* main = nullptr;

private slots:
    void initTestCase()
    {
        run = std::make_unique<ProgramRun>();
        // The rolls are queued before Start(), so that they are ready for whatever the start draws
        // and the window opens in the same position in each run.
        run->random.Queue({50, 50});
        run->shell.Start();
        main = run->shell.frmMain();
    }

    void cleanupTestCase() { run.reset(); }

    void theWindowHasItsFixedClientSize()
    {
        QCOMPARE(main->windowTitle(), QStringLiteral("Tumsvaldis"));
        QCOMPARE(main->size(), QSize(709, 529));
        // Equal minimum and maximum sizes are what stop the user from resizing the window; a
        // maximise button would contradict them.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(main->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // The main window's fonts take no glyph from another font, so the typeface must hold every
    // character that the files' code page can bring; the other fonts keep their fallbacks.
    static void theGameFontHoldsEveryWindows1257Character_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("bold") << Cp1257GameFont(TextSize::Normal);
        QTest::newRow("bold italic") << Cp1257GameFont(TextSize::Medium, true);
    }

    static void theGameFontHoldsEveryWindows1257Character()
    {
        QFETCH(QFont, font);
        QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
        QVERIFY(!(GameFont(TextSize::Normal).styleStrategy() & QFont::NoFontMerging));
        const QFontMetrics metrics(font);
        constexpr char32_t kFirstPrintable = 0x20;
        constexpr char32_t kDelete = 0x7F;
        // The highest the code page maps a byte to: U+2122, the trade mark sign.
        constexpr char32_t kHighest = 0x2122;
        // The loop asks the code page about 8,451 candidates, from the space up to and including
        // U+2122, instead of keeping a second list of its characters. Delete is left out because
        // it is a control character with nothing to draw.
        for (char32_t character = kFirstPrintable; character <= kHighest; ++character) {
            if (character != kDelete && Cp1257Holds(character)) {
                QVERIFY2(metrics.inFontUcs4(character), qPrintable(QString::number(character, 16)));
            }
        }
    }

    void everyControlStandsWhereItWasDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<On>("on");
        QTest::addColumn<Size>("sizing");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("italic");
        // Rows give position and size in twips, 15 to a pixel. A pixel size of 0 marks a control
        // without text of its own, whose font is not checked.
        const auto add = [](const char* name, On on, Size sizing, QRect twips, int pixels,
                             bool italic = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << on << sizing << twips << pixels << italic;
        };
        add("picSmall", On::Window, Size::Fixed, {120, 120, 3810, 5970}, 0);
        add("picBig", On::Window, Size::Fixed, {4080, 120, 6375, 7680}, 0);
        // For this row 120, 6240, 3855, 615 become position (8, 416) and size 257 x 41.
        add("cmdGo", On::Window, Size::Fixed, {120, 6240, 3855, 615}, 21);
        add("cmdExit", On::Window, Size::Fixed, {360, 6960, 1575, 375}, 13);
        add("cmdAbout", On::Window, Size::Fixed, {840, 7440, 1095, 375}, 13);
        add("cmdBest", On::Window, Size::Fixed, {2160, 6960, 1575, 375}, 13);
        add("cmdNew", On::Window, Size::Fixed, {2160, 7440, 1575, 375}, 13);
        add("cmdHelp", On::Window, Size::Fixed, {360, 7440, 375, 375}, 13);
        // From here on the place is measured inside a panel's frame: (120, 810) is 8 and 54 pixels
        // in, so the label stands at (9, 55). For labels sized to their text the drawn height is
        // not compared, and the drawn width counts only for a centred one.
        add("Label7", On::Panel, Size::OfText, {120, 810, 1200, 240}, 13);
        add("lblDate", On::Panel, Size::OfText, {120, 1080, 960, 240}, 13);
        add("Label8", On::Panel, Size::OfText, {120, 1650, 720, 240}, 13);
        add("lblVards", On::Panel, Size::OfText, {1200, 1650, 840, 240}, 13);
        add("Label9", On::Panel, Size::OfText, {120, 2220, 840, 240}, 13);
        add("lblVecums", On::Panel, Size::OfText, {1200, 2220, 960, 240}, 13);
        add("Label10", On::Panel, Size::OfText, {120, 2790, 840, 240}, 13);
        add("lblKlicka", On::Panel, Size::OfText, {1200, 2790, 960, 240}, 13);
        add("Label4", On::Panel, Size::OfText, {120, 3375, 1080, 240}, 13);
        add("lblReitings", On::Panel, Size::OfText, {1200, 3375, 120, 240}, 13);
        add("Label5", On::Panel, Size::OfText, {120, 3945, 960, 240}, 13);
        add("lblStatuss", On::Panel, Size::OfText, {1200, 3945, 1080, 240}, 13);
        // This label and its value differ by 5 twips, yet share a row: 4520 / 15 and 4515 / 15
        // both truncate to 301.
        add("Label6", On::Panel, Size::OfText, {120, 4520, 840, 240}, 13);
        add("lblNavars", On::Panel, Size::OfText, {1200, 4515, 120, 240}, 13);
        add("lblDiena", On::Panel, Size::OfText, {120, 5320, 2310, 330}, 19);
        add("lblCapt", On::Panel, Size::OfText, {960, 710, 4575, 465}, 27);
        add("optNoz0", On::Panel, Size::Fixed, {360, 1650, 5655, 255}, 13);
        add("optNoz1", On::Panel, Size::Fixed, {360, 2200, 5655, 255}, 13);
        add("optNoz2", On::Panel, Size::Fixed, {360, 2780, 5655, 255}, 13);
        add("optNoz3", On::Panel, Size::Fixed, {360, 3360, 5655, 255}, 13);
        add("optNoz4", On::Panel, Size::Fixed, {360, 3930, 5655, 255}, 13);
        add("optNoz5", On::Panel, Size::Fixed, {360, 4490, 5655, 255}, 13);
        add("optNoz6", On::Panel, Size::Fixed, {360, 5070, 5655, 255}, 13);
        add("Label2", On::Panel, Size::OfText, {360, 5835, 2160, 465}, 27);
        add("lblReit", On::Panel, Size::OfText, {2640, 5840, 720, 465}, 27);
        add("Label3", On::Panel, Size::OfText, {360, 6405, 2160, 465}, 27);
        add("lblRisk", On::Panel, Size::OfText, {2640, 6400, 720, 465}, 27);
        add("Label1", On::Panel, Size::OfText, {360, 6975, 1680, 465}, 27);
        add("lblNav", On::Panel, Size::OfText, {2640, 6970, 720, 465}, 27);
        add("Label11", On::Panel, Size::OfText, {4650, 6200, 1320, 330}, 19);
        add("lblBoss", On::Panel, Size::OfText, {4860, 6480, 900, 285}, 16, true);
        add("Label12", On::Panel, Size::OfText, {4680, 6800, 1080, 240}, 13);
        add("lblPunkti", On::Panel, Size::OfText, {4710, 7050, 1200, 285}, 16, true);
    }

    void everyControlStandsWhereItWasDrawn()
    {
        QFETCH(QString, name);
        QFETCH(On, on);
        QFETCH(Size, sizing);
        QFETCH(QRect, twips);
        QFETCH(int, pixelSize);
        QFETCH(bool, italic);
        QWidget* control = Find(main, name.toLatin1());
        // Widget coordinates start at the panel's outer corner, the drawn ones inside its frame;
        // the extra pixel makes up the difference.
        const int inset = on == On::Panel ? 1 : 0;

        const QPoint drawn(inset + twips.x() / 15, inset + twips.y() / 15);
        auto* label = qobject_cast<QLabel*>(control);
        // The left edge of a centred label moves with its text, so its middle is compared instead.
        // On a panel a drawn x of 4650 and width of 1320 give 311 + 44 = 355.
        if (label != nullptr && label->alignment().testFlag(Qt::AlignHCenter)) {
            // A centred label grows and shrinks with its text about the centre it was drawn with.
            QCOMPARE(control->x() + control->width() / 2, drawn.x() + twips.width() / 15 / 2);
            QCOMPARE(control->y(), drawn.y());
        } else {
            QCOMPARE(control->pos(), drawn);
        }
        if (sizing == Size::Fixed) {
            QSize expected(twips.width() / 15, twips.height() / 15);
            if (name.startsWith(QStringLiteral("pic"))) {
                expected = control->size();
                // A panel is its picture plus one pixel of frame on each side: 252 x 396 makes 254
                // x 398, and 423 x 510 makes 425 x 512.
                QCOMPARE(expected, name == QStringLiteral("picSmall") ? QSize(254, 398) : QSize(425, 512));
            }
            QCOMPARE(control->size(), expected);
        }
        if (pixelSize != 0) {
            // pixelSize() is -1 for a font set in points, so this also requires the size to be
            // given in pixels.
            QCOMPARE(control->font().pixelSize(), pixelSize);
            QVERIFY(control->font().bold());
            QCOMPARE(control->font().italic(), italic);
            QVERIFY(control->font().styleStrategy() & QFont::NoFontMerging);
            // QFontInfo names the family actually in use, while the font itself would only repeat
            // the one that was asked for.
            const QString family = QFontInfo(control->font()).family();
            QVERIFY2(family == QStringLiteral("Courier New") || family == QStringLiteral("Liberation Mono"),
                qPrintable(family));
        }
    }

    // Labels sized to their text lay it out once for their size, where QLabel would lay it out
    // three times; the size must stay the one QLabel gives.
    void aLabelSizedToItsTextTakesTheSizeQtGivesIt()
    {
        int sized = 0;
        for (const QLabel* label : main->findChildren<QLabel*>()) {
            // The anchorX property picks out the labels that are sized to their text. One with a
            // tooltip is passed over: in the leader box a tooltip means that the text was cut to
            // fit.
            if (label->property("anchorX").isValid() && label->toolTip().isEmpty()) {
                QCOMPARE(label->size(), label->sizeHint());
                ++sized;
            }
        }
        constexpr int kLabelsSizedToText = 20;
        // Without a lower bound the test would pass on nothing if the property were renamed. The
        // table above has 26 labels of this kind, so a few may be skipped.
        QVERIFY(sized >= kLabelsSizedToText);
    }

    void everyTextFitsItsControl()
    {
        for (QPushButton* button : main->findChildren<QPushButton*>()) {
            const int needed = button->fontMetrics().horizontalAdvance(CaptionText(button->text()));
            // At least four pixels must be left beside the caption.
            QVERIFY2(needed + 4 <= button->width(), qPrintable(button->objectName()));
        }
        for (QRadioButton* option : main->findChildren<QRadioButton*>()) {
            QStyleOptionButton style;
            style.initFrom(option);
            // The indicator and its spacing are asked of the style in use, because their widths
            // differ between styles and eat into the room for the text.
            const int indicator
                = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style, option)
                + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
            const int needed
                = indicator + option->fontMetrics().horizontalAdvance(CaptionText(option->text()));
            QVERIFY2(needed <= option->width(), qPrintable(option->text()));
        }
        for (QLabel* label : main->findChildren<QLabel*>()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                qPrintable(label->objectName()));
            // right() is the label's last column and the frame takes the panel's last one. On
            // picSmall, 254 wide, a label may therefore reach column 252 at most.
            QVERIFY2(label->geometry().right() < label->parentWidget()->width() - 1,
                qPrintable(label->objectName()));
        }
    }

    void everyCrimeOfTheSampleCatalogueFitsItsOption()
    {
        QRadioButton* option = Find<QRadioButton>(main, "optNoz0");
        QStyleOptionButton style;
        style.initFrom(option);
        // One option stands for all seven, as the table gives them the same width and font. Its
        // 377 pixels, less the indicator and the spacing, are the room for a crime's text.
        const int room = option->width()
            - option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style, option)
            - option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
        // Each new rank rolls an offer.
        run->random.QueueRepeated(50, 9);
        for (int level = 1; level <= 10; ++level) {
            CareerState& state = CareerPosition::Of(*run->shell.Game());
            // The level is set directly, without playing up to it. Crimes is read only after this,
            // so that the texts measured are those the state holds for the new level.
            state.Level.Set(level);
            for (const std::string& crime : state.Crimes.Get()) {
                QVERIFY2(option->fontMetrics().horizontalAdvance(QString::fromStdString(crime)) <= room,
                    crime.c_str());
            }
        }
    }

    void theHandPointerShowsOverButtonsAndOptionsOnly()
    {
        const QCursor hand = HandCursor();
        for (QWidget* widget : main->findChildren<QWidget*>()) {
            const bool clickable = qobject_cast<QAbstractButton*>(widget) != nullptr;
            // cursor() also reports a pointer inherited from the parent. The attribute is set only
            // on a widget given its own, so it tells the two apart.
            QCOMPARE(widget->testAttribute(Qt::WA_SetCursor), clickable);
            if (clickable) {
                QCOMPARE(widget->cursor().shape(), Qt::BitmapCursor);
                QCOMPARE(widget->cursor().hotSpot(), hand.hotSpot());
                // A bitmap shape alone could be any drawing, so the picture is compared as well.
                QCOMPARE(widget->cursor().pixmap().toImage(), hand.pixmap().toImage());
            }
        }
        // findChildren() does not include the window itself. A pointer set there would be
        // inherited by the labels and panels.
        QVERIFY(!main->testAttribute(Qt::WA_SetCursor));
    }

    void theTabOrderRunsFromTheCrimesThroughTheButtons()
    {
        QStringList order;
        QWidget* widget = Find(main, "optNoz0");
        // The focus chain is a ring that also runs through widgets Tab does not stop at, so those
        // are skipped. It is cut after 13 stops, seven options and six buttons; with fewer stops
        // the ring would come round and repeat a name, and the comparison would fail.
        while (order.size() < 13) {
            if (widget->focusPolicy() & Qt::TabFocus) {
                order << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(order,
            (QStringList {"optNoz0", "optNoz1", "optNoz2", "optNoz3", "optNoz4", "optNoz5", "optNoz6",
                "cmdGo", "cmdExit", "cmdAbout", "cmdBest", "cmdNew", "cmdHelp"}));
    }

    void noButtonIsADefaultButton()
    {
        for (QPushButton* button : main->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            // An auto-default button becomes the default one when it gets the focus, so
            // isDefault() alone could miss it.
            QVERIFY(!button->autoDefault());
        }
    }

    void valueLabelsKeepTheirTextAsNameAndSayWhatItMeans()
    {
        const QStringList values {"lblDate", "lblVards", "lblVecums", "lblKlicka", "lblReitings",
            "lblStatuss", "lblNavars", "lblDiena", "lblReit", "lblRisk", "lblNav", "lblBoss", "lblPunkti"};
        for (const QString& name : values) {
            QLabel* label = Find<QLabel>(main, name.toLatin1());
            // With no name set, a screen reader falls back on the label's text, which follows the
            // value. A fixed name would hide the value, so the meaning goes into the description.
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(name));
            QVERIFY2(!label->accessibleDescription().isEmpty(), qPrintable(name));
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(Find(main, "lblRisk")->accessibleDescription(), QStringLiteral("Risks procentos"));
    }

    void screenReadersHearTheWindowAsAFrame()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(main);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tumsvaldis"));
    }

    void aNicknameIsNeverReadAsMarkup()
    {
        CareerPosition::Of(*run->shell.Game()).Klicka.Set("<b>Zibens</b>");
        // text() returns the raw string whether or not it is rendered as markup, so the format is
        // checked too: Qt's automatic format would take these tags for rich text.
        QCOMPARE(Text(main, "lblKlicka"), QStringLiteral("<b>Zibens</b>"));
        QCOMPARE(Find<QLabel>(main, "lblKlicka")->textFormat(), Qt::PlainText);
    }

    void theLeaderAndThePointsStayInTheLeaderBoxWhole_data()
    {
        // The flag chooses the pair under test: Punkti with lblPunkti, or Boss with lblBoss.
        QTest::addColumn<bool>("points");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        // Three hundred characters are far wider than the box, which is less than 140 pixels
        // across, whatever the font's exact widths.
        QTest::newRow("a long nickname") << false << QString(300, QChar(u'Ž')) << true;
        QTest::newRow("a long points text") << true << QString(300, QLatin1Char('9')) << true;
        QTest::newRow("a short nickname") << false << QStringLiteral("Vecais") << false;
        QTest::newRow("a short points text") << true << QStringLiteral("77") << false;
    }

    // Cut to the box when it is too long for it, with the whole text in the tooltip and the name a
    // screen reader hears.
    void theLeaderAndThePointsStayInTheLeaderBoxWhole()
    {
        QFETCH(bool, points);
        QFETCH(QString, text);
        QFETCH(bool, cut);
        CareerState& state = CareerPosition::Of(*run->shell.Game());
        auto& field = points ? state.Punkti : state.Boss;
        // The program is shared, so the old value is kept and put back at the end for the next
        // row.
        const std::string before = field.Get();
        field.Set(text.toStdString());
        QLabel* label = Find<QLabel>(main, points ? "lblPunkti" : "lblBoss");

        // Right of the box's line at 4320 twips, inside the panel's frame.
        QVERIFY2(label->x() > 1 + 4320 / 15, qPrintable(QString::number(label->x())));
        // The box's line lies at 1 + 4320 / 15 = 289 and the panel is 425 wide, so the label has
        // to stay within columns 290 to 423.
        QVERIFY2(label->geometry().right() < Find(main, "picBig")->width() - 1,
            qPrintable(QString::number(label->geometry().right())));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), text);
        if (cut) {
            QVERIFY(label->text().endsWith(QChar(u'…')));
            // Without its ellipsis the shown text must be the beginning of the whole one, so
            // nothing was dropped from the front or the middle.
            QVERIFY(text.startsWith(label->text().chopped(1)));
            QCOMPARE(label->toolTip(), text);
        } else {
            QCOMPARE(label->text(), text);
        }
        field.Set(before);
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::LayoutTest)
#include "layout_test.moc"
