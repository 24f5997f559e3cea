// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/mouse_capture.h"
#include "controls/saved_settings.h"
#include "controls/xlinklabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <memory>

namespace tumsvaldis::controls {

// Drives a real XLinkLabel in an exposed window with simulated mouse input and checks its hover
// state, mouse capture, painting, link opening and accessibility. init builds a fresh window and
// label for each test and collects opened links in a list; cleanup takes the window down and frees
// the capture. Mouse events go to the window, not straight to the label, so positions are window
// coordinates. Painting is judged from grabbed pixels compared with the palette's highlight
// colour.
class LinkLabelTest : public QObject {
    Q_OBJECT

    static constexpr QPoint kCorner {20, 20};
    // With the corner at 20, 20 the label covers x 20 to 156 and y 20 to 36, so 157, 37 is the
    // first point past both edges.
    static constexpr QSize kSize {137, 17};

    std::unique_ptr<QWidget> window;
    // Owned by the window as its child, so it dangles from cleanup until the next init.
    XLinkLabel* link = nullptr;
    QStringList opened;

    QWindow* Screen() const { return window->windowHandle(); }
    void MoveTo(QPoint position)
    {
        // Pending events are handled before returning, so callers can read hover and capture at
        // once.
        QTest::mouseMove(Screen(), position);
        QCoreApplication::processEvents();
    }
    // RGB32 pixels read back as opaque, which lets them compare equal to the opaque value from
    // Highlight.
    QImage Look() const { return link->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb Highlight() const { return link->palette().color(QPalette::Highlight).rgb(); }

    // Whether a row holds an unbroken run of the colour from the left edge, as an underline does.
    static bool HasUnderline(const QImage& look, QRgb colour)
    {
        for (int y = 0; y < look.height(); ++y) {
            int run = 0;
            for (int x = 0; x < look.width() && look.pixel(x, y) == colour; ++x) {
                ++run;
            }
            // Strokes of letters this small stay far below 40 pixels, while a line under the
            // 19-character caption runs past it. A row with three matching pixels and then a gap
            // gives 3 and is passed over.
            if (run >= 40) {
                return true;
            }
        }
        return false;
    }
    static bool Shows(const QImage& look, QRgb colour)
    {
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) {
                if (look.pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(320, 120);
        link = new XLinkLabel(QStringLiteral("XLinkLabel1"),
            {{"Courier New", 8.25, 400, false, false, false, 186}, system_colour::kButtonFace,
                system_colour::kButtonText},
            window.get());
        // Normal and hover colours are the same, so only the underline can tell the two looks
        // apart. The parsed settings are a temporary that lives until the end of this statement,
        // so the bag found in them must be used up within it.
        link->Properties().Restore(
            *SavedSettings::Parse("[XLinkLabel1]\n"
                                  "font = \"Courier New\", 8.25, 700, false, false, false, 186\n"
                                  "normtextcolor = 0x8000000D\n"
                                  "hovertextcolor = 0x8000000D\n"
                                  "url = \"mailto:someone@example.org\"\n"
                                  "caption = \"someone@example.org\"\n")
                 .Find("XLinkLabel1"));
        link->setGeometry(QRect(kCorner, kSize));
        opened.clear();
        // Opened links land in the list instead of starting a mail program.
        link->SetLinkOpener([this](const QString& url) { opened << url; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Parks the pointer outside the label, so a test's first move onto it counts as entering.
        MoveTo({1, 1});
    }

    void cleanup()
    {
        window.reset();
        // The capture is static and outlives the window; without this, one test's hold could reach
        // the next.
        MouseCapture::Release();
    }

    void hoverSwitchesOnEnteringAndOnTheFirstMoveOutsideThenLetsGo()
    {
        // Works out to 157, 37. The path tries that point and then 158, 37, one pixel further, to
        // pin down where hover ends.
        const QPoint beyondCorner = kCorner + QPoint(kSize.width(), kSize.height());
        const QList<QPoint> path {{5, 5}, kCorner + QPoint(3, 3), kCorner + QPoint(90, 8), beyondCorner,
            beyondCorner + QPoint(1, 0), {300, 100}, {310, 110}};
        QList<bool> hover;
        QList<bool> held;
        for (const QPoint& position : path) {
            MoveTo(position);
            hover << link->Properties().Hover();
            held << MouseCapture::IsHeldBy(link);
        }
        // The column and row just past the label still count as inside.
        QCOMPARE(hover, (QList<bool> {false, true, true, true, false, false, false}));
        QCOMPARE(held, hover);
    }

    void hoverUnderlinesTheCaptionWithoutChangingItsColour()
    {
        const QImage normal = Look();
        MoveTo(kCorner + QPoint(10, 8));
        const QImage hovered = Look();
        // Leaves again so that the last comparison can show the underline gone, pixel for pixel.
        MoveTo({300, 100});

        QVERIFY(Shows(normal, Highlight()));
        QVERIFY(Shows(hovered, Highlight()));
        QVERIFY(!HasUnderline(normal, Highlight()));
        QVERIFY(HasUnderline(hovered, Highlight()));
        QCOMPARE(Look(), normal);
    }

    void aClickOpensTheUrl()
    {
        QTest::mouseClick(Screen(), Qt::LeftButton, {}, kCorner + QPoint(10, 8));
        QCOMPARE(opened, QStringList {QStringLiteral("mailto:someone@example.org")});
    }

    void aPressReleasedOutsideOpensNothing()
    {
        QTest::mousePress(Screen(), Qt::LeftButton, {}, kCorner + QPoint(10, 8));
        // The release at x 300 lies far right of the label's last column, 156.
        QTest::mouseRelease(Screen(), Qt::LeftButton, {}, {300, 100});
        QVERIFY(opened.isEmpty());
    }

    void aDisabledLabelNeitherChangesItsLookNorOpensItsLink()
    {
        link->Properties().SetEnabled(false);
        // Taken after disabling, so a different look for disabled labels would not upset the
        // comparison below.
        const QImage normal = Look();
        MoveTo(kCorner + QPoint(10, 8));
        QTest::mouseClick(Screen(), Qt::LeftButton, {}, kCorner + QPoint(10, 8));
        QVERIFY(!link->Properties().Hover());
        QCOMPARE(Look(), normal);
        QVERIFY(opened.isEmpty());
        // The same click now has to work, which shows that the earlier silence came from the
        // disabled state and not from a missed position.
        link->Properties().SetEnabled(true);
        QTest::mouseClick(Screen(), Qt::LeftButton, {}, kCorner + QPoint(10, 8));
        QCOMPARE(opened.size(), 1);
    }

    void takingTheCaptureEndsAnotherLabelsHold()
    {
        auto* other = new XLinkLabel(QStringLiteral("XLinkLabel2"), {}, window.get());
        other->setGeometry(QRect(kCorner + QPoint(0, 30), kSize));
        // A child added after its parent was shown stays hidden until shown itself.
        other->show();
        MoveTo(kCorner + QPoint(10, 8));
        QVERIFY(MouseCapture::IsHeldBy(link));
        // This is y 58, inside the second label's rows 50 to 66, so the pointer jumps there while
        // the first label still holds the capture.
        MoveTo(kCorner + QPoint(10, 38));
        QVERIFY(!link->Properties().Hover());
        QVERIFY(other->Properties().Hover());
        QVERIFY(MouseCapture::IsHeldBy(other));
    }

    void writingAPropertyReportsItsName()
    {
        QStringList reported;
        // Connected after init has restored the settings, so only the two writes below are
        // recorded.
        connect(link, &XLinkLabel::propertyChanged, this, [&](const QString& name) { reported << name; });
        link->Properties().SetCaption("other@example.org");
        link->Properties().SetURL("mailto:other@example.org");
        QCOMPARE(reported, (QStringList {QStringLiteral("Caption"), QStringLiteral("URL")}));
    }

    void screenReadersSeeALinkNamedByItsCaptionThatTheyCanPress()
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("someone@example.org"));
        // Pressing through the accessibility interface must reach the same opener as a mouse
        // click.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QStringList {QStringLiteral("mailto:someone@example.org")});
    }
};

} // namespace tumsvaldis::controls

QTEST_MAIN(tumsvaldis::controls::LinkLabelTest)
#include "link_label_test.moc"
