// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen with a scale factor (QT_SCALE_FACTOR): they grow as a whole, their
// artwork is drawn for the screen's pixels rather than enlarged, and no text is cut off.
#include "controls/qt_conversions.h"
#include "controls/xlinklabel.h"
#include "history/history_file.h"
#include "tests/ui/pixel_runs.h"
#include "tests/ui/window_fixture.h"
#include "ui/artwork/artwork.h"
#include "ui/history/history_window.h"
#include "ui/windows/about_box.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace tumsvaldis::ui::testing {

namespace {

// One ProgramRun serves all the tests: initTestCase() saves two seasons, starts the program and
// keeps its main window, and Open() brings up the other windows on request. The tests then grab
// windows, charts and icons and compare their pixels or measurements with the ratio taken from the
// environment. At a whole ratio the paper and the pointer are compared exactly; at a fractional
// one only the colours, the transparency and the rounding of widths can be checked.
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kLightGrey = qRgb(0xC0, 0xC0, 0xC0);
constexpr int kGridPitch = 19;

// The squared paper of the player card between its binding band and its first label, in the
// card's own coordinates, a pixel clear of the frame and the band: no control covers it, and 13
// rules cross it.
const QRect kBarePaper(3, 28, 246, 24);
// At a pitch of 19, 246 columns hold 12 or 13 rules depending on where the first falls, so moving
// or resizing kBarePaper can change this number.
constexpr int kRulesAcross = 13;

bool IsWholeRatio(qreal ratio) { return ratio == std::floor(ratio); }

// Position and size are rounded separately. At 1.5 a rectangle at (3, 28) of 246 x 24 becomes one
// at (5, 42) of 369 x 36, since 4.5 rounds up.
QRect DevicePixels(const QRect& logical, qreal ratio)
{
    return {(QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize()};
}

// The ampersand marks the shortcut letter and takes no room of its own, so it must not be
// measured. text() returns a copy, and the button keeps its caption.
QString Caption(const QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); }

// A season that climbed a rank a day and was caught on the second.
SeasonRecord ThreeDaySeason(const std::string& nickname, int rating)
{
    SeasonRecord season;
    season.endedAt = 1'797'328'800;
    season.nickname = nickname;
    season.rating = rating;
    season.finalRank = 3;
    season.finalRankTitle = "Kabatzaglis";
    season.highestRank = 3;
    // The first figures of the three entries add up to the season's rating: for 240 they are 80,
    // -80 and 240. Division truncates alike for both signs, so this also holds for ratings not
    // divisible by three.
    season.timeline = {{rating / 3, 100, 1, 0}, {-rating / 3, 20, 2, 1}, {rating, 700, 3, 0}};
    return season;
}

} // namespace

class HighResolutionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramRun> run;
    // Taken from run->shell in initTestCase() and not owned here; it must not be used once run is
    // reset.
    MainWindow* main = nullptr;
    qreal ratio = 1.0;

    // Opens the window by the name used in the test tables and returns it. Any other name, frmMain
    // among them, gives the main window, which initTestCase() has already shown. Callers still
    // have to wait for the window to be exposed before they measure or grab it.
    QWidget* Open(const QString& window)
    {
        if (window == QStringLiteral("frmUser")) {
            run->shell.GameSession().OpenProfileDialog();
            return run->shell.frmUser();
        }
        if (window == QStringLiteral("frmMents")) {
            run->shell.GameSession().OpenArrestDialog();
            return run->shell.frmMents();
        }
        if (window == QStringLiteral("frmPar")) {
            run->shell.OpenAbout();
            return run->shell.frmPar();
        }
        if (window == QStringLiteral("frmHistory")) {
            run->shell.OpenHistory();
            return run->shell.frmHistory();
        }
        return main;
    }

private slots:
    void initTestCase()
    {
        // An unset or unreadable variable converts to 0 and fails the next check. A failure here
        // keeps the tests from running, so none of them runs at a ratio of 1, where enlarged
        // artwork would look the same as drawn artwork.
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(ratio > 1.0, "run with QT_SCALE_FACTOR above 1");
        run = std::make_unique<ProgramRun>();
        // The seasons are saved before the program starts, so they are in its files by the time
        // the history window is opened.
        for (const SeasonRecord& season : {ThreeDaySeason("Žurka", 240), ThreeDaySeason("Vilks", 510)}) {
            QCOMPARE(AppendSeason(run->files, season), SaveResult::Saved);
        }
        run->random.Queue({50, 50});
        run->shell.Start();
        main = run->shell.frmMain();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void cleanupTestCase() { run.reset(); }

    void theWindowGrowsAsAWhole()
    {
        QCOMPARE(main->devicePixelRatioF(), ratio);
        // Logical size stays the same at any ratio; only the grabbed pixels grow. At 1.5 the shot
        // is 1064 x 794, rounded from 1063.5 x 793.5.
        QCOMPARE(main->size(), QSize(709, 529));
        const QPixmap shot = main->grab();
        QCOMPARE(shot.devicePixelRatio(), ratio);
        QCOMPARE(shot.size(), (QSizeF(709, 529) * ratio).toSize());
        // save() does not create folders, so the screenshot directory has to exist or the check
        // below fails.
        const QString file = QStringLiteral(TUMSVALDIS_SCREENSHOT_DIR "/main-window-at-%1x.png").arg(ratio);
        QVERIFY2(shot.save(file), qPrintable(file));
    }

    // Each pixel of the paper is one the picture drew at the screen's resolution: no colour
    // mixed by enlarging, and the rules as wide as the ratio makes one pixel.
    void thePaperIsDrawnForTheScreen()
    {
        const QWidget* card = Find(main, "picSmall");
        // RGB32 pixels read back as opaque, so they can be compared directly with the qRgb()
        // constants.
        const QImage shot = main->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // pos() is relative to the parent, which gives window coordinates here because the card
        // stands directly on the main window.
        const QRect inWindow = kBarePaper.translated(card->pos());
        const QImage paper = shot.copy(DevicePixels(inWindow, ratio));
        // The picture lies inside the card's one-pixel frame, hence the shift by (-1, -1): card
        // pixel (3, 28) is picture pixel (2, 27), or device pixel (4, 54) at a ratio of 2.
        if (IsWholeRatio(ratio)) {
            const QImage drawn = PlayerCardPicture(ratio)
                                     .convertToFormat(QImage::Format_RGB32)
                                     .copy(DevicePixels(kBarePaper.translated(-1, -1), ratio));
            QCOMPARE(paper, drawn);
        }

        for (int y = 0; y < paper.height(); ++y) {
            for (int x = 0; x < paper.width(); ++x) {
                QVERIFY2(paper.pixel(x, y) == kWhite || paper.pixel(x, y) == kLightGrey,
                    qPrintable(QStringLiteral("%1 at %2,%3").arg(paper.pixel(x, y), 0, 16).arg(x).arg(y)));
            }
        }
        // One row is enough to count the vertical rules, provided it does not lie on a horizontal
        // one; there the whole row would be a single grey run and the count would fail.
        const QList<Run> rules = RunsOf(paper, 0, kLightGrey);
        QCOMPARE(rules.size(), kRulesAcross);
        for (const Run& rule : rules) {
            if (IsWholeRatio(ratio)) {
                QCOMPARE(rule.length, static_cast<int>(ratio));
            } else {
                // At 1.5 a rule comes out one or two device pixels wide, depending on where it
                // falls.
                QVERIFY(rule.length == std::floor(ratio) || rule.length == std::ceil(ratio));
            }
        }
        // At 2 the rules lie exactly 38 pixels apart. At 1.5 the pitch would be 28.5, which no
        // pair of whole pixel positions can keep, so the distance is not checked.
        if (IsWholeRatio(ratio)) {
            for (qsizetype i = 1; i < rules.size(); ++i) {
                QCOMPARE(rules[i].start - rules[i - 1].start, static_cast<int>(kGridPitch * ratio));
            }
        }
    }

    // The charts are painted for the screen: their paper is as sharp as the main window's.
    void theChartsArePaintedForTheScreen()
    {
        QWidget* history = Open(QStringLiteral("frmHistory"));
        QVERIFY(QTest::qWaitForWindowExposed(history));
        const QString file
            = QStringLiteral(TUMSVALDIS_SCREENSHOT_DIR "/history-window-at-%1x.png").arg(ratio);
        QVERIFY2(history->grab().save(file), qPrintable(file));

        for (const char* name : {"picTimeline", "picSeasons"}) {
            QWidget* chart = Find(history, name);
            const QImage shot = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shot.size(), (QSizeF(chart->size()) * ratio).toSize());
            // Three rows of paper over the sheet's frame, under the chart and clear of a focus mark.
            const QRect margin(1, chart->height() - 7, chart->width() - 2, 3);
            const QImage paper = shot.copy(DevicePixels(margin, ratio));
            for (int y = 0; y < paper.height(); ++y) {
                for (int x = 0; x < paper.width(); ++x) {
                    QVERIFY2(paper.pixel(x, y) == kWhite || paper.pixel(x, y) == kLightGrey,
                        qPrintable(QStringLiteral("%1 %2 at %3,%4")
                                       .arg(name)
                                       .arg(paper.pixel(x, y), 0, 16)
                                       .arg(x)
                                       .arg(y)));
                }
            }
            // A strip of plain white would pass the loop above; at least one rule has to cross it.
            QVERIFY(!RunsOf(paper, 0, kLightGrey).isEmpty());
        }
    }

    void theHandPointerIsDrawnForTheScreen()
    {
        const QCursor hand = Find(main, "cmdGo")->cursor();
        QCOMPARE(hand.hotSpot(), QPoint(4, 0));
        QCOMPARE(hand.pixmap().devicePixelRatio(), ratio);
        const QImage drawn = hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), (QSizeF(32, 32) * ratio).toSize());
        const QImage plain = HandCursor(1.0).pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (IsWholeRatio(ratio)) {
                    // Dividing by the ratio leads back to the plain pixel: at 2, device columns 8
                    // and 9 both come from column 4.
                    QCOMPARE(drawn.pixel(x, y),
                        plain.pixel(static_cast<int>(x / ratio), static_cast<int>(y / ratio)));
                } else {
                    // With a fractional ratio the plain pixels have no equal blocks to compare
                    // with, so only half-transparent pixels, the mark of smoothing, are ruled out.
                    QVERIFY(qAlpha(drawn.pixel(x, y)) == 0 || qAlpha(drawn.pixel(x, y)) == 255);
                }
            }
        }
    }

    void theWindowIconIsDrawnForTheScreen()
    {
        const QPixmap icon = main->windowIcon().pixmap(QSize(16, 16), ratio);
        QCOMPARE(icon.devicePixelRatio(), ratio);
        QCOMPARE(icon.size(), (QSizeF(16, 16) * ratio).toSize());
        const QImage image = icon.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A partly transparent pixel would mean that the icon was smoothed while being
                // enlarged.
                QVERIFY(qAlpha(image.pixel(x, y)) == 0 || qAlpha(image.pixel(x, y)) == 255);
            }
        }
    }

    void noTextIsCutOff_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << QStringLiteral("frmMain");
        QTest::newRow("profile dialog") << QStringLiteral("frmUser");
        QTest::newRow("arrest dialog") << QStringLiteral("frmMents");
        QTest::newRow("about box") << QStringLiteral("frmPar");
        QTest::newRow("history window") << QStringLiteral("frmHistory");
    }
    void noTextIsCutOff()
    {
        QFETCH(QString, window);
        QWidget* shown = Open(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->devicePixelRatioF(), ratio);

        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) {
                continue;
            }
            // A label that wraps its words may take its whole width.
            const QSize needed = label->wordWrap()
                ? QSize(label->width(), label->heightForWidth(label->width()))
                : label->sizeHint();
            // For a wrapping label the needed width is its own width, so only the height can fail.
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                qPrintable(label->objectName()));
        }
        for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (!button->isVisible()) {
                continue;
            }
            const QFontMetrics metrics(button->font());
            const QSize text = metrics.size(Qt::TextSingleLine, Caption(button));
            // A radio button's hint includes the indicator beside the text. A push button's hint
            // also includes padding from the style, which a button of fixed size need not provide,
            // so only its caption is measured.
            const bool fits = qobject_cast<const QRadioButton*>(button) != nullptr
                ? button->sizeHint().width() <= button->width()
                : text.width() < button->width() && metrics.height() <= button->height();
            QVERIFY2(fits, qPrintable(button->objectName()));
        }
        for (const controls::XLinkLabel* link : shown->findChildren<controls::XLinkLabel*>()) {
            const controls::LinkLabelModel& properties = link->Properties();
            // The link's font and caption come from its own model, so they are measured from there
            // and not from the widget's font.
            const QFontMetrics metrics(controls::ToQFont(properties.Surface().font));
            const QSize text = metrics.size(Qt::TextSingleLine, QString::fromStdString(properties.Caption()));
            QVERIFY2(text.width() <= link->width() && text.height() <= link->height(),
                qPrintable(link->objectName()));
        }
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::HighResolutionTest)
#include "high_resolution_test.moc"
