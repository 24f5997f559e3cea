// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodings/cp1257.h"
#include "tests/support/memory_store.h"
#include "tests/support/profile_inputs.h"
#include "tests/ui/window_fixture.h"
#include "ui/artwork/artwork.h"
#include "ui/look/look.h"
#include "ui/messages/qt_texts.h"
#include "ui/windows/profile_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <memory>
#include <optional>

namespace tumsvaldis::ui {
namespace {

// "Jānis", "25", "Žibens" in Windows-1257.
const std::string kCompleteFile = "J\xE2nis\r\n25\r\n\xDEibens\r\n";

// Leaves the store without a user.dat at all, which the tests keep apart from File(""), a file
// that exists and is empty.
const std::optional<std::string> kNoFile;

// The ways out of the dialog that exits() tries, one per data row.
enum class Exit { Gatavs, X, CloseBox };

// The fold streams the values onto the new row from left to right, so their order and types must
// match the addColumn calls. String literals may fill QString columns because Qt Test turns a
// const char* into a QString.
template <typename... Values> void AddRow(const char* name, const Values&... values)
{
    (QTest::newRow(name) << ... << values);
}

// Turns the box named in the shared input table into the object name that Box() searches for.
QString BoxName(ProfileBox box)
{
    // With no default case, a compiler can warn when ProfileBox gains a value that is not mapped
    // here.
    switch (box) {
    case ProfileBox::Name:
        return QStringLiteral("txtName");
    case ProfileBox::Age:
        return QStringLiteral("txtAge");
    case ProfileBox::Nick:
        return QStringLiteral("txtNick");
    }
    return {};
}

} // namespace

// Each test puts a user.dat into the in-memory store, or leaves it out, then builds the dialog
// with Load() or LoadAndActivate(), works its controls, and checks the widgets or what the
// dialog's signals left in events_ and started_. The store has to be filled before loading,
// because the file is read only while the dialog is being built. Qt Test calls init() before and
// cleanup() after every data row, so rows share neither files, dialog nor recorded signals.
class ProfileDialogTest : public QObject {
    Q_OBJECT

private:
    // Files are keyed by name; the tests write only "user.dat".
    tumsvaldis::testing::MemoryStore store_;
    // Null until Load() runs, and null again after cleanup().
    std::unique_ptr<ProfileDialog> dialog_;
    // Signal names in order of arrival. Comparing the whole list also catches a signal that is
    // sent twice or one that should not have come.
    QStringList events_;
    // The profile sent with the latest newGameStarts; empty as long as none has arrived, which is
    // why tests check has_value() before reading it.
    std::optional<Profile> started_;

    // Loads the dialog with the profile the store's file holds and records what it asks of the
    // shell.
    void Load(const QWidget* owner = nullptr)
    {
        // The profile is read here, once; a change to store_ after this line does not reach the
        // dialog.
        dialog_ = std::make_unique<ProfileDialog>(ReadProfileLines(store_), owner);
        ProfileDialog* dialog = dialog_.get();
        // The handlers only take notes. None of them hides or deletes the dialog, so whatever
        // happens to it after a signal is its own doing, which exits() relies on.
        connect(dialog, &ProfileDialog::newGameStarts, this, [this](const Profile& profile) {
            events_ << "newGameStarts";
            started_ = profile;
        });
        connect(dialog, &ProfileDialog::exitRequested, this, [this] { events_ << "exitRequested"; });
        connect(dialog, &ProfileDialog::unloadRequested, this, [this] { events_ << "unloadRequested"; });
    }

    // Needed wherever a test depends on focus, since QApplication::focusWidget() is null while no
    // window of the program is active. Returns false when the window does not become active within
    // Qt Test's time limit, and callers stop there through QVERIFY.
    [[nodiscard]] bool LoadAndActivate()
    {
        Load();
        dialog_->show();
        // windowHandle() is null until the window has been created, so show() has to come first.
        dialog_->windowHandle()->requestActivate();
        return QTest::qWaitForWindowActive(dialog_.get());
    }

    // Finds a box by object name and type together, so a name that belongs to a button gives null
    // here.
    QLineEdit* Box(const QString& name) const { return dialog_->findChild<QLineEdit*>(name); }
    QPushButton* Button(const QString& name) const { return dialog_->findChild<QPushButton*>(name); }
    QPushButton* Gatavs() const { return Button("cmdGo"); }

private slots:
    void init()
    {
        // Without this, a user.dat written by one row would still be there for the next, and "no
        // file" would not be tested.
        store_ = {};
        events_.clear();
        started_.reset();
    }

    // Runs after a failed test too, so no dialog stays on screen to hold the activation or focus
    // the next row needs.
    void cleanup() { dialog_.reset(); }

    void window()
    {
        Load();
        QCOMPARE(dialog_->objectName(), "frmUser");
        QCOMPARE(dialog_->windowTitle(), "Kriminālā subjekta informācija");
        QCOMPARE(dialog_->parentWidget(), nullptr);
        const Qt::WindowFlags flags = dialog_->windowFlags();
        // Qt's window types share bits: Qt::Tool contains those of Popup and Dialog. The type is
        // therefore masked out and compared whole instead of being tested as a single flag.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testAnyFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog_->size(), QSize(209, 131));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(dialog_->minimumSize(), QSize(209, 131));
        QCOMPARE(dialog_->maximumSize(), QSize(209, 131));
        QCOMPARE(dialog_->palette().color(QPalette::Window), dialog_->palette().color(QPalette::Button));
    }

    void controlLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Read as left, top, width and height in twips, the columns line up: the labels end where
        // the boxes begin (360 + 720 = 240 + 840 = 1080), and the boxes end with Command1 (1080 +
        // 1815 = 2400 + 495 = 2895).
        AddRow("Label1", "Label1", TwipsRect(360, 240, 720, 240));
        AddRow("Label2", "Label2", TwipsRect(240, 600, 840, 240));
        AddRow("Label3", "Label3", TwipsRect(240, 960, 840, 240));
        AddRow("txtName", "txtName", TwipsRect(1080, 240, 1815, 285));
        AddRow("txtAge", "txtAge", TwipsRect(1080, 600, 1815, 285));
        AddRow("txtNick", "txtNick", TwipsRect(1080, 960, 1815, 285));
        AddRow("cmdGo", "cmdGo", TwipsRect(240, 1440, 1935, 375));
        AddRow("Command1", "Command1", TwipsRect(2400, 1440, 495, 375));
    }

    void controlLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        Load();
        const auto* control = dialog_->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // geometry() is relative to the parent, so the rectangles are comparable only while every
        // control sits directly in the dialog, with no container between.
        QCOMPARE(control->parentWidget(), dialog_.get());
        QCOMPARE(control->geometry(), rect);
        QCOMPARE(control->font().pixelSize(), 13);
        QVERIFY(control->font().bold());
    }

    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("accessibleName");
        // The accessible name is the caption without its colon.
        AddRow("name", "Label1", "Vārds:", "txtName", "Vārds");
        AddRow("age", "Label2", "Vecums:", "txtAge", "Vecums");
        AddRow("nickname", "Label3", "Kļička:", "txtNick", "Kļička");
    }

    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(QString, accessibleName);
        Load();
        const auto* shown = dialog_->findChild<QLabel*>(label);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY(shown->alignment().testFlag(Qt::AlignRight));
        // The buddy link is what ties a caption to its box, so the very same widget is expected,
        // not just one with a matching name.
        QCOMPARE(shown->buddy(), Box(box));
        QCOMPARE(shown->buddy()->accessibleName(), accessibleName);
    }

    void boxLimits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Each input is longer than its limit, so the cut shows: "Aleksandrsx" has 11 letters and
        // loses the last. In the nickname row the space counts as well, so "Melnais ka" is exactly
        // 10.
        AddRow("name", "txtName", 10, "Aleksandrsx", "Aleksandrs");
        AddRow("age", "txtAge", 3, "1234", "123");
        AddRow("nickname", "txtNick", 10, "Melnais kakis", "Melnais ka");
    }

    void boxLimits()
    {
        QFETCH(QString, box);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QVERIFY(LoadAndActivate());
        QLineEdit* edit = Box(box);
        QCOMPARE(edit->maxLength(), maxLength);
        // The characters arrive one key at a time into an empty box; once it is full, further ones
        // are dropped and the start of the text stays.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        AddRow("Gatavs", "cmdGo", "&Gatavs");
        AddRow("X", "Command1", "&X");
    }

    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        Load();
        const QPushButton* button = Button(name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        // In a Qt dialog a default or auto-default button answers Enter pressed in a text box.
        // Both stay off so that Enter there starts no game, as keysDoNothing() checks.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(button->cursor().hotSpot(), QPoint(4, 0));
        // QPixmap has no comparison of its own, so the pictures are compared as images.
        QCOMPARE(button->cursor().pixmap().toImage(), HandCursor().pixmap().toImage());
    }

    // The dialog is never shown here, so its place must already be set when its constructor
    // returns.
    void centresOnOwner()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 640, 480);
        Load(&owner);
        const QPoint offset = dialog_->geometry().center() - owner.frameGeometry().center();
        // The sum of both offsets may be one pixel, because centres are rounded to whole pixels.
        // The owner spans x from 300 to 939, whose middle, 619.5, becomes 619.
        QVERIFY2(offset.manhattanLength() <= 1,
            qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void centresOnScreenWithoutOwner()
    {
        Load();
        // The available area leaves out what the desktop reserves, such as a task bar, so the
        // middle can differ from that of the full screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint offset = dialog_->geometry().center() - screen.center();
        QVERIFY2(offset.manhattanLength() <= 1,
            qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void readsProfile_data()
    {
        QTest::addColumn<std::optional<std::string>>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<bool>("ready");
        using File = std::optional<std::string>;
        // File(...) gives each value the column's exact type, std::optional<std::string>; Qt Test
        // does not convert a plain std::string to it.
        AddRow("complete", File(kCompleteFile), "Jānis", "25", "Žibens", true);
        AddRow("no file", kNoFile, "", "", "", false);
        AddRow("empty file", File(""), "", "", "", false);
        // A missing third line reads as an empty nickname, and that alone keeps the button
        // disabled.
        AddRow("two lines", File("Anna\r\n30\r\n"), "Anna", "30", "", false);
        AddRow("no line ends", File("Anna\r\n30\r\nVilks"), "Anna", "30", "Vilks", true);
        AddRow("age of letters", File("Anna\r\nabc\r\nVilks\r\n"), "Anna", "", "Vilks", false);
        // A saved age goes through the same tidying as a typed one: "007" becomes "7", "abc"
        // becomes empty, and "1234" is cut to "123".
        AddRow("age with leading zeros", File("Anna\r\n007\r\nVilks\r\n"), "Anna", "7", "Vilks", true);
        AddRow("age too long", File("Anna\r\n1234\r\nVilks\r\n"), "Anna", "123", "Vilks", true);
        AddRow("name too long", File("ABCDEFGHIJKL\r\n30\r\nVilks\r\n"), "ABCDEFGHIJ", "30", "Vilks", true);
        // Byte 0xDE is "Ž" in Windows-1257. Twelve of them come back as ten letters, so the limit
        // counts letters after decoding, not the bytes a UTF-8 text would take.
        AddRow("nick too long", File("Anna\r\n30\r\n" + std::string(12, '\xDE') + "\r\n"), "Anna", "30",
            "ŽŽŽŽŽŽŽŽŽŽ", true);
        AddRow("more lines", File("Anna\r\n30\r\nVilks\r\nLapsa\r\n"), "Anna", "30", "Vilks", true);
    }

    void readsProfile()
    {
        QFETCH(std::optional<std::string>, file);
        QFETCH(QString, name);
        QFETCH(QString, age);
        QFETCH(QString, nick);
        QFETCH(bool, ready);
        // Only a row with a value creates the file; the "no file" row leaves the store empty.
        if (file) {
            store_.files["user.dat"] = *file;
        }
        Load();
        QCOMPARE(Box("txtName")->text(), name);
        QCOMPARE(Box("txtAge")->text(), age);
        QCOMPARE(Box("txtNick")->text(), nick);
        QCOMPARE(Gatavs()->isEnabled(), ready);
    }

    void startsInNameWithItSelected()
    {
        store_.files["user.dat"] = kCompleteFile;
        QVERIFY(LoadAndActivate());
        QCOMPARE(QApplication::focusWidget(), Box("txtName"));
        QCOMPARE(Box("txtName")->selectedText(), "Jānis");
    }

    // Starts from txtName, which has the focus after loading, and goes once round until Tab
    // returns there.
    void tabOrder()
    {
        // A complete profile enables cmdGo; Tab would skip it while disabled and the order would
        // come out one stop short.
        store_.files["user.dat"] = kCompleteFile;
        QVERIFY(LoadAndActivate());
        const QStringList order {"txtAge", "txtNick", "cmdGo", "Command1", "txtName"};
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void focusSelectsWholeText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        // Three boxes by three ways of focusing give nine rows, named like "txtAge by click".
        for (const char* box : {"txtName", "txtAge", "txtNick"}) {
            for (const char* how : {"click", "code", "backtab"}) {
                QTest::addRow("%s by %s", box, how) << box << how;
            }
        }
    }

    void focusSelectsWholeText()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        store_.files["user.dat"] = kCompleteFile;
        QVERIFY(LoadAndActivate());
        QLineEdit* edit = Box(box);
        // Moves the focus away first. txtName already has it after loading, and focusing it again
        // would send no focus event to test.
        Button("Command1")->setFocus();
        if (how == "click") {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        } else if (how == "code") {
            edit->setFocus();
        } else {
            // Goes to the control after the box and steps back with Shift+Tab, so the box is
            // entered backwards through the tab order.
            edit->nextInFocusChain()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        }
        QCOMPARE(QApplication::focusWidget(), edit);
        // Waits for the selection instead of demanding it at once, as a mouse press also places
        // the cursor and the selection may follow in a later turn of the event loop.
        QTRY_COMPARE(edit->selectedText(), edit->text());
    }

    // Getting the window back also gives the box a focus event, but this one must not select the
    // text, or the player's next key would replace the whole name.
    void windowComingBackKeepsTheCursor()
    {
        store_.files["user.dat"] = kCompleteFile;
        QVERIFY(LoadAndActivate());
        QLineEdit* edit = Box("txtName");
        // Drops the selection made on loading and puts the cursor after "Jā", a place neither end
        // of the text could be mistaken for.
        edit->setCursorPosition(2);
        QWidget other;
        other.show();
        other.windowHandle()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        dialog_->windowHandle()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), "");
        QCOMPARE(edit->cursorPosition(), 2);
    }

    void typingAge_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("ready");
        AddRow("digits", "42", "42", true);
        AddRow("leading zero", "05", "5", true);
        AddRow("only zeros", "000", "0", true);
        // Leading zeros go but a lone zero stays: "007" ends as "7", while "000" ends as "0" and
        // counts as an age.
        AddRow("zeros then digit", "007", "7", true);
        AddRow("letter", "x", "", false);
        // A letter empties the box instead of being ignored, so "25x" loses the 25 too. In "x7"
        // and "-5" the box is empty after the first character, and the digit then starts afresh.
        AddRow("letter after digits", "25x", "", false);
        AddRow("digit after letter", "x7", "7", true);
        AddRow("sign alone is no number", "-5", "5", true);
        AddRow("plus sign", "+7", "7", true);
    }

    void typingAge()
    {
        QFETCH(QString, typed);
        QFETCH(QString, age);
        QFETCH(bool, ready);
        // The name and nickname are there and the age line is blank, so the button's state depends
        // on the age alone.
        store_.files["user.dat"] = "Anna\r\n\r\nVilks\r\n";
        QVERIFY(LoadAndActivate());
        QLineEdit* edit = Box("txtAge");
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), age);
        // The box may rewrite its text while the player types; the cursor has to end up behind it
        // so that the next digit lands in the right place.
        QCOMPARE(edit->cursorPosition(), age.size());
        QCOMPARE(Gatavs()->isEnabled(), ready);
    }

    void readyNeedsEveryBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("retyped");
        AddRow("name", "txtName", "J");
        AddRow("age", "txtAge", "2");
        AddRow("nickname", "txtNick", "Z");
    }

    void readyNeedsEveryBox()
    {
        QFETCH(QString, box);
        QFETCH(QString, retyped);
        store_.files["user.dat"] = kCompleteFile;
        QVERIFY(LoadAndActivate());
        QLineEdit* edit = Box(box);
        // Focusing selects the whole text, so the single Delete below empties the box. If the
        // selection were lost, only one character would go.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), "");
        QVERIFY(!Gatavs()->isEnabled());
        QTest::keyClicks(edit, retyped);
        QCOMPARE(edit->text(), retyped);
        QVERIFY(Gatavs()->isEnabled());
    }

    // A disabled "&Gatavs" is skipped by Tab: the dialog tells a screen reader, and the button's
    // tooltip a sighted player, which boxes are still empty, named as their captions name them.
    void gatavsSaysWhichBoxesItWaitsFor_data()
    {
        QTest::addColumn<std::optional<std::string>>("file");
        QTest::addColumn<QString>("missing");
        using File = std::optional<std::string>;
        // An empty text stands for nothing missing, and the test also takes it to mean that the
        // button is enabled.
        AddRow("complete", File(kCompleteFile), QString());
        AddRow("no file", kNoFile, QStringLiteral("Aizpildi: vārds, vecums, kļička"));
        AddRow("no nickname", File("Anna\r\n30\r\n"), QStringLiteral("Aizpildi: kļička"));
        AddRow("age of letters", File("Anna\r\nabc\r\nVilks\r\n"), QStringLiteral("Aizpildi: vecums"));
        // The missing boxes are listed in the order they have in the window, and the age, which is
        // filled, is left out.
        AddRow("only the age", File("\r\n30\r\n"), QStringLiteral("Aizpildi: vārds, kļička"));
    }

    void gatavsSaysWhichBoxesItWaitsFor()
    {
        QFETCH(std::optional<std::string>, file);
        QFETCH(QString, missing);
        if (file) {
            store_.files["user.dat"] = *file;
        }
        Load();
        // One expected text settles all three checks: the button is enabled exactly when nothing
        // is missing, and the tooltip and the dialog's description carry the same words.
        QCOMPARE(Gatavs()->isEnabled(), missing.isEmpty());
        QCOMPARE(Gatavs()->toolTip(), missing);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(dialog_.get())->text(QAccessible::Description), missing);
    }

    void gatavsWaitsForWhatIsTypedAndEmptied()
    {
        // Only the nickname is missing at first. The test then fills it and empties the age, so
        // the hint must disappear and come back with another name.
        store_.files["user.dat"] = "Anna\r\n30\r\n";
        QVERIFY(LoadAndActivate());
        QCOMPARE(ui::testing::TooltipShownOver(Gatavs()), QStringLiteral("Aizpildi: kļička"));

        QTest::keyClicks(Box("txtNick"), "Vilks");
        QVERIFY(Gatavs()->isEnabled());
        QCOMPARE(Gatavs()->toolTip(), QString());
        QCOMPARE(dialog_->accessibleDescription(), QString());

        // clear() changes the text from code, for which QLineEdit sends textChanged but not
        // textEdited. The hint must follow such changes as well as typing.
        Box("txtAge")->clear();
        QCOMPARE(Gatavs()->toolTip(), QStringLiteral("Aizpildi: vecums"));
        QCOMPARE(dialog_->accessibleDescription(), QStringLiteral("Aizpildi: vecums"));
    }

    void exits_data()
    {
        QTest::addColumn<Exit>("exit");
        QTest::addColumn<QStringList>("events");
        AddRow("Gatavs", Exit::Gatavs, QStringList {"newGameStarts"});
        AddRow("X", Exit::X, QStringList {"exitRequested"});
        AddRow("close box", Exit::CloseBox, QStringList {"unloadRequested"});
    }

    // Each way out asks the shell once; what follows, the dialog's unload included, is the
    // session's.
    void exits()
    {
        QFETCH(Exit, exit);
        QFETCH(QStringList, events);
        store_.files["user.dat"] = kCompleteFile;
        Load();
        dialog_->show();
        switch (exit) {
        case Exit::Gatavs:
            // click() delivers the signal before it returns, so events_ can be compared right
            // after the switch.
            Gatavs()->click();
            break;
        case Exit::X:
            Button("Command1")->click();
            break;
        case Exit::CloseBox:
            dialog_->close();
            break;
        }
        QCOMPARE(events_, events);

        // Becomes null if the dialog is destroyed, which the raw pointer in dialog_ would not
        // show.
        QPointer<ProfileDialog> alive(dialog_.get());
        // Carries out a deleteLater() that the dialog might have called on itself; otherwise such
        // a deletion would still be pending and the check below would pass wrongly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(events_, events);
        QVERIFY(alive);
        // This holds for the close box as well: close() only asks for the unload, and the window
        // stays up.
        QVERIFY(dialog_->isVisible());
    }

    void gatavsGivesTheProfileTheBoxesHold()
    {
        store_.files["user.dat"] = "Anna\r\n30\r\nVilks\r\n";
        QVERIFY(LoadAndActivate());
        // All three values differ from those in the file, so a profile taken from what was loaded
        // instead of from the boxes would fail.
        Box("txtName")->setText("Jānis");
        Box("txtAge")->setText("25");
        Box("txtNick")->setText("Žibens");
        Gatavs()->click();
        QVERIFY(started_.has_value());
        QCOMPARE(started_->vards, "Jānis");
        QCOMPARE(started_->vecums, "25");
        QCOMPARE(started_->klicka, "Žibens");
    }

    // A pasted line break would split the saved line, and the nickname goes on into the leader file.
    void controlCharactersNeverReachTheProfile()
    {
        QVERIFY(LoadAndActivate());
        Box("txtName")->insert(QStringLiteral("Jā\nnis"));
        Box("txtAge")->setText("25");
        // The length is given because the text contains a NUL, at which fromUtf16 would otherwise
        // stop. The 8 units are Ž, i, CR, NUL, b, e, n and s.
        Box("txtNick")->insert(QString::fromUtf16(u"Ži\r\0bens", 8));
        QCOMPARE(Box("txtName")->text(), "Jānis");
        QCOMPARE(Box("txtNick")->text(), "Žibens");
        Gatavs()->click();
        QVERIFY(started_.has_value());
        QCOMPARE(started_->vards, "Jānis");
        QCOMPARE(started_->vecums, "25");
        QCOMPARE(started_->klicka, "Žibens");
    }

    // The files are Windows-1257: a letter outside it would be saved as "?" and come back so.
    void lettersTheFilesCannotHoldAreRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<QString>("refused");
        AddRow("typed Cyrillic", QStringLiteral("txtName"), QStringLiteral("Jā"), 2, false,
            QStringLiteral("Ж"), QStringLiteral("Jā"), 2, QStringLiteral("Ж"));
        AddRow("typed in the middle", QStringLiteral("txtNick"), QStringLiteral("Jnis"), 1, false,
            QStringLiteral("Ж"), QStringLiteral("Jnis"), 1, QStringLiteral("Ж"));
        // The counterpart to the Cyrillic rows: "ā" exists in Windows-1257, so it goes in, the
        // cursor moves on and no tooltip is due.
        AddRow("typed Baltic", QStringLiteral("txtNick"), QStringLiteral("J"), 1, false, QStringLiteral("ā"),
            QStringLiteral("Jā"), 2, QString());
        // A mixed paste is filtered, not rejected as a whole: "Žora " with its space stays, which
        // puts the cursor at 5, and only "Жора" is named as refused.
        AddRow("pasted mixed", QStringLiteral("txtNick"), QString(), 0, true, QStringLiteral("Žora Жора"),
            QStringLiteral("Žora "), 5, QStringLiteral("Жора"));
        // The emoji takes two UTF-16 units but has to be refused, and shown in the message, as one
        // character.
        AddRow("pasted emoji", QStringLiteral("txtName"), QStringLiteral("Vilks"), 5, true,
            QStringLiteral("😀"), QStringLiteral("Vilks"), 5, QStringLiteral("😀"));
        // All these letters exist in Windows-1257. The text has 11 characters, so the limit of 10
        // cuts off the "ś", and being cut for length is not reported as a refusal.
        AddRow("pasted Estonian and Polish", QStringLiteral("txtName"), QString(), 0, true,
            QStringLiteral("Õunapuu Łoś"), QStringLiteral("Õunapuu Ło"), 10, QString());
    }

    void lettersTheFilesCannotHoldAreRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        QFETCH(QString, refused);
        QVERIFY(LoadAndActivate());
        QLineEdit* edit = Box(box);
        edit->setFocus();
        edit->setText(before);
        // Comes after setText(), which moves the cursor to the end.
        edit->setCursorPosition(cursor);
        // A tooltip left by an earlier row could otherwise be taken for one caused by this input.
        QToolTip::hideText();

        if (pasted) {
            QGuiApplication::clipboard()->setText(input);
            edit->paste();
        } else {
            // keyClicks() passes characters through Latin-1, which has neither "Ж" nor "ā", so the
            // key event is sent with its text directly.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, input, Qt::NoModifier);
        }

        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), cursorAfter);
        if (refused.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            QCOMPARE(QToolTip::text(),
                QStringLiteral("Nevar ierakstīt „%1“: spēles faili to nevar saglabāt.").arg(refused));
        }
    }

    // The same table runs against the shared rules and through the terminal program.
    void pastedInputsKeepWhatEveryFrontEndKeeps_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        for (const tumsvaldis::testing::ProfileInput& input : tumsvaldis::testing::kProfileInputs) {
            // fromStdString() decodes the table's strings as UTF-8 and goes by their length, so an
            // embedded NUL would not cut one short.
            AddRow(input.name, BoxName(input.box), QString::fromStdString(input.text),
                QString::fromStdString(input.kept));
        }
    }

    void pastedInputsKeepWhatEveryFrontEndKeeps()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QVERIFY(LoadAndActivate());
        QLineEdit* edit = Box(box);
        edit->setFocus();
        QGuiApplication::clipboard()->setText(pasted);

        edit->paste();

        // The box was empty before the paste, so its whole text is what was kept.
        QCOMPARE(edit->text(), kept);
    }

    void theSavedNameIsTheNameShown()
    {
        QVERIFY(LoadAndActivate());
        Box("txtName")->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("Жора Ēriks"));
        Box("txtName")->paste();
        Box("txtAge")->setText("25");
        Box("txtNick")->setText("Žibens");
        // Taken before the button is pressed, so that it is what the player saw when starting the
        // game.
        const QString shown = Box("txtName")->text();

        Gatavs()->click();

        QVERIFY(started_.has_value());
        const std::string saved = EncodeCp1257(started_->vards);
        // Encodes the name as the files do and decodes it again. The result is compared with the
        // text on screen rather than a literal, so any letter lost on the way shows up.
        QCOMPARE(QString::fromStdString(DecodeCp1257(saved)), shown);
        QCOMPARE(saved.find('?'), std::string::npos);
    }

    void theBoxesOwnMenuSpeaksLatvian()
    {
        // Has to come before the menu is created, as its texts are translated at that moment.
        QVERIFY(InstallQtTranslation("lv"));
        QVERIFY(LoadAndActivate());
        // createStandardContextMenu() hands the menu over to the caller, who must delete it.
        const std::unique_ptr<QMenu> menu(Box("txtName")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // Qt may append the shortcut to the text after a tab, so "&Kopēt\tCtrl+C" is cut to
            // "&Kopēt" before comparing.
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(texts.contains(QStringLiteral("&Kopēt")), qPrintable(texts.join(QLatin1Char(','))));
        QVERIFY(texts.contains(QStringLiteral("&Ielīmēt")));
    }

    void keysDoNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("key");
        AddRow("Return in name", "txtName", Qt::Key_Return);
        AddRow("Enter in age", "txtAge", Qt::Key_Enter);
        AddRow("Return in nickname", "txtNick", Qt::Key_Return);
        AddRow("Escape in name", "txtName", Qt::Key_Escape);
        AddRow("Escape in nickname", "txtNick", Qt::Key_Escape);
        AddRow("Escape on Gatavs", "cmdGo", Qt::Key_Escape);
        AddRow("Escape on X", "Command1", Qt::Key_Escape);
    }

    void keysDoNothing()
    {
        QFETCH(QString, control);
        QFETCH(Qt::Key, key);
        // With a complete profile the button is enabled, so a key that wrongly pressed it would
        // show up in events_.
        store_.files["user.dat"] = kCompleteFile;
        QVERIFY(LoadAndActivate());
        auto* target = dialog_->findChild<QWidget*>(control);
        target->setFocus();
        QTest::keyClick(target, key);
        QTest::qWait(250); // a pressed button would answer once its click animation ends
        QCOMPARE(events_, QStringList());
        QVERIFY(dialog_->isVisible());
    }

    void enterPressesFocusedGatavs_data()
    {
        QTest::addColumn<Qt::Key>("key");
        AddRow("Return", Qt::Key_Return);
        AddRow("Enter", Qt::Key_Enter);
    }

    void enterPressesFocusedGatavs()
    {
        QFETCH(Qt::Key, key);
        store_.files["user.dat"] = kCompleteFile;
        QVERIFY(LoadAndActivate());
        Gatavs()->setFocus();
        QTest::keyClick(Gatavs(), key);
        // The button may answer only after its click animation, hence the wait. The comparison
        // that follows then makes sure the game was started once and nothing else was asked for.
        QTRY_VERIFY(events_.contains("newGameStarts"));
        QCOMPARE(events_, QStringList {"newGameStarts"});
    }
};

} // namespace tumsvaldis::ui

// Creates the QApplication and runs the private slots, feeding a slot such as exits() from the
// rows of exits_data().
QTEST_MAIN(tumsvaldis::ui::ProfileDialogTest)
#include "profile_dialog_test.moc"
