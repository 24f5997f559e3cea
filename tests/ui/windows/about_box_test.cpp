// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/saved_settings.h"
#include "controls/xlinklabel.h"
#include "tests/ui/window_test.h"
#include "ui/windows/about_box.h"
#include "ui/windows/about_box_settings.h"
#include "ui/windows/main_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QPushButton>

namespace tumsvaldis::ui::testing {

// Each test starts from a running game, opens the box by clicking the main window's button and
// reads it through the shell. About() asks the shell afresh every time, because the box is
// destroyed when it closes and a later press makes a new one; a pointer kept across a close would
// dangle.
class AboutBoxTest : public WindowTest {
    Q_OBJECT

    AboutBox* About() const { return run->shell.frmPar(); }
    void PressAbout() { Click(Main(), "cmdAbout"); }
    controls::XLinkLabel* Link(const char* name) const { return Find<controls::XLinkLabel>(About(), name); }
    // Delivers the close event directly and then carries out the postponed deletion at once, so
    // that the shell's pointer can be checked on the next line without running the event loop. The
    // window passed in may be gone on return.
    static void CloseBox(QWidget* window)
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString WebWithoutScheme()
    {
        QString web = QStringLiteral(TUMSVALDIS_AUTHOR_WEB);
        return web.mid(web.indexOf(QStringLiteral("://")) + 3);
    }

private slots:
    void init()
    {
        NewRun();
        // The box is reached from the main window, so a game has to be started first; no test here
        // looks at the two risks.
        Start(50, 50);
    }

    void showsTheProductLineAndTheDescription()
    {
        PressAbout();
        QCOMPARE(Text(About(), "SName"), QStringLiteral("Tumsvaldis " TUMSVALDIS_VERSION));
        QCOMPARE(Text(About(), "SComments"),
            QStringLiteral("Noziedzinieka karjera sākot no Atmaroza līdz pat Tumsvaldim"));
        QCOMPARE(About()->windowTitle(), QStringLiteral("Par programmu"));
    }

    void isAnOwnerlessToolWindowOfFixedSize()
    {
        PressAbout();
        QVERIFY(About()->parentWidget() == nullptr);
        // The type is masked out and compared whole because Qt::Tool shares its bits with Popup
        // and Dialog; testing for any common bit would accept those as well.
        QCOMPARE(About()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(About()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(About()->size(), QSize(280, 200));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(About()->minimumSize(), About()->maximumSize());
    }

    void placesItsControlsWhereTheWindowIsDrawn()
    {
        PressAbout();
        // Each rectangle is left, top, width and height within the parent. The two links overlap
        // by one pixel row: the first covers rows 112 to 128 and the second begins at 128.
        const QList<std::pair<const char*, QRect>> places {{"Picture1", {8, 8, 264, 57}},
            {"XLinkLabel1", {64, 112, 137, 17}}, {"XLinkLabel2", {64, 128, 137, 17}},
            {"SComments", {8, 152, 185, 41}}, {"Command1", {200, 168, 73, 25}}, {"Line1", {8, 152, 265, 1}}};
        for (const auto& [name, rect] : places) {
            QCOMPARE(Find(About(), name)->geometry(), rect);
        }
        // These labels fit themselves to their text, so their size varies with the font; only the
        // corner is fixed, and the size is compared with the label's own hint.
        for (const auto& [name, corner] : QList<std::pair<const char*, QPoint>> {{"SName", {8, 72}},
                 {"Label2", {8, 96}}, {"Label1", {64, 96}}, {"Label3", {8, 112}}, {"Label4", {8, 128}}}) {
            auto* label = Find<QLabel>(About(), name);
            QCOMPARE(label->pos(), corner);
            QCOMPARE(label->size(), label->sizeHint());
        }
    }

    void theLinksRestoreTheirSavedSettingsAndSaveTheSameAgain()
    {
        PressAbout();
        // A round trip: the stored settings are parsed independently of the box and compared with
        // what each live link would save, so a property lost or altered while loading shows up as
        // a difference.
        const auto settings = controls::SavedSettings::Parse(kAboutBoxSettings);
        for (const char* name : {"XLinkLabel1", "XLinkLabel2"}) {
            const controls::PropertyBag* saved = settings.Find(name);
            QVERIFY(saved != nullptr);
            QVERIFY(Link(name)->Properties().Save() == *saved);
        }
    }

    void theLinksLeadToTheAuthor()
    {
        PressAbout();
        const controls::LinkLabelModel& mail = Link("XLinkLabel1")->Properties();
        const controls::LinkLabelModel& web = Link("XLinkLabel2")->Properties();
        QCOMPARE(QString::fromStdString(mail.Caption()), QStringLiteral(TUMSVALDIS_AUTHOR_EMAIL));
        QCOMPARE(QString::fromStdString(mail.URL()), QStringLiteral("mailto:" TUMSVALDIS_AUTHOR_EMAIL));
        QCOMPARE(QString::fromStdString(web.Caption()), WebWithoutScheme());
        QCOMPARE(QString::fromStdString(web.URL()), QStringLiteral(TUMSVALDIS_AUTHOR_WEB));
        // Both links keep one colour whether hovered or not, so the underline is the only sign of
        // hovering.
        for (const controls::LinkLabelModel* link : {&mail, &web}) {
            QCOMPARE(link->NormTextColor(), controls::system_colour::kHighlight);
            QCOMPARE(link->HoverTextColor(), controls::system_colour::kHighlight);
            QVERIFY(!link->NormUnderline());
            QVERIFY(link->HoverUnderline());
            QCOMPARE(link->BackColor(), controls::system_colour::kButtonFace);
        }
    }

    void hoveringALinkUnderlinesItAndAClickOpensIt()
    {
        PressAbout();
        QVERIFY(QTest::qWaitForWindowExposed(About()));
        controls::XLinkLabel* mail = Link("XLinkLabel1");
        QStringList opened;
        // The opener is replaced so that the click is recorded here and no mail program starts.
        mail->SetLinkOpener([&](const QString& url) { opened << url; });
        // A point just inside the link in window coordinates: the corner (64, 112) plus (5, 5)
        // gives (69, 117). The mouse events go to the window, not the label, so that Qt itself
        // works out which control the pointer enters and leaves.
        const QPoint onMail = mail->geometry().topLeft() + QPoint(5, 5);
        QTest::mouseMove(About()->windowHandle(), onMail);
        QVERIFY(mail->Properties().Surface().font.underline);
        QCOMPARE(mail->Properties().Surface().textColour, controls::system_colour::kHighlight);
        // Every control begins at x 8 or further right, so x 2 is bare window and the link must
        // lose its underline.
        QTest::mouseMove(About()->windowHandle(), {2, 190});
        QVERIFY(!mail->Properties().Surface().font.underline);
        QTest::mouseClick(About()->windowHandle(), Qt::LeftButton, {}, onMail);
        QCOMPARE(opened, QStringList {QStringLiteral("mailto:" TUMSVALDIS_AUTHOR_EMAIL)});
    }

    void showsTheHandPointerOverTheLinksAndItsButton()
    {
        PressAbout();
        for (const char* name : {"XLinkLabel1", "XLinkLabel2", "Command1"}) {
            const QCursor cursor = Find(About(), name)->cursor();
            // Any cursor made from a picture reports BitmapCursor, so the hot spot is checked too,
            // to tell more about which one it is.
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.hotSpot(), QPoint(4, 0));
        }
        QCOMPARE(Find(About(), "SName")->cursor().shape(), Qt::ArrowCursor);
    }

    void pressingAboutTwiceShowsOneBox()
    {
        PressAbout();
        AboutBox* first = About();
        PressAbout();
        QCOMPARE(About(), first);
        int boxes = 0;
        // The same pointer from the shell would not rule out a second box the shell has lost track
        // of, so the open windows are counted as well.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            boxes += qobject_cast<AboutBox*>(window) != nullptr ? 1 : 0;
        }
        QCOMPARE(boxes, 1);
    }

    void keepsTheProgramRunningAfterTheMainWindowHasClosed()
    {
        PressAbout();
        CloseBox(run->shell.frmMain());
        QVERIFY(run->shell.frmMain() == nullptr);
        // The program ends with its last window: closing the main one leaves the count at 0 while
        // the box is open, and closing the box then makes it 1.
        QCOMPARE(run->ends, 0);
        QVERIFY(About()->isVisible());
        CloseBox(About());
        QCOMPARE(run->ends, 1);
    }

    void labiAndTheCloseBoxBothUnloadItAndItComesBackTheSame()
    {
        PressAbout();
        const QString product = Text(About(), "SName");
        QTest::mouseClick(Find(About(), "Command1"), Qt::LeftButton);
        // The button only schedules the deletion, so it is carried out here before the pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(About() == nullptr);
        PressAbout();
        QCOMPARE(Text(About(), "SName"), product);
        CloseBox(About());
        QVERIFY(About() == nullptr);
        // The main window stayed open throughout, so unloading the box twice must not end the
        // program.
        QCOMPARE(run->ends, 0);
    }

    void escapePressesNothing()
    {
        PressAbout();
        QVERIFY(QTest::qWaitForWindowActive(About()));
        // In an ordinary Qt dialog Escape closes the window and Return presses the default button;
        // here neither may do so. Visibility is checked besides the pointer, because a closed box
        // could still await its deletion.
        QTest::keyClick(About(), Qt::Key_Escape);
        QTest::keyClick(About(), Qt::Key_Return);
        QVERIFY(About() != nullptr && About()->isVisible());
    }

    void screenReadersHearADialog()
    {
        PressAbout();
        // The window type is Tool, so the role reported to screen readers is checked separately.
        QCOMPARE(QAccessible::queryAccessibleInterface(About())->role(), QAccessible::Dialog);
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::AboutBoxTest)
#include "about_box_test.moc"
