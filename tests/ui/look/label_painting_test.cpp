// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/labels.h"
#include "ui/look/look.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

Q_DECLARE_METATYPE(tumsvaldis::ui::LabelStyle)

namespace tumsvaldis::ui {

namespace {

// A label of the game's windows and a plain QLabel of the same font, alignment, colour, place and
// text, each on paper of its own, as the windows' labels stand on their picture panels.
struct Pair {
    Pair(const LabelStyle& style, const QString& text, QRect place)
        : made(MakeLabel(Paper(ours), QStringLiteral("made"), text, place, style))
        , plain(PlainLike(*made, style, Paper(theirs)))
    { }

    static QWidget* Paper(QWidget& paper)
    {
        paper.resize(200, 60);
        QPalette palette = paper.palette();
        palette.setColor(QPalette::Window, QColor(0xF4, 0xEC, 0xC8));
        paper.setPalette(palette);
        paper.setAutoFillBackground(true);
        return &paper;
    }

    static QLabel* PlainLike(const QLabel& made, const LabelStyle& style, QWidget* paper)
    {
        auto* plain = new QLabel(made.text(), paper);
        plain->setTextFormat(Qt::PlainText);
        plain->setFont(style.font);
        plain->setAlignment(style.alignment | Qt::AlignTop);
        QPalette palette = plain->palette();
        palette.setColor(QPalette::WindowText, style.colour);
        plain->setPalette(palette);
        plain->setGeometry(made.geometry());
        return plain;
    }

    static QImage Look(QWidget& paper)
    {
        return paper.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget ours;
    QWidget theirs;
    QLabel* made;
    QLabel* plain;
};

} // namespace

class LabelPaintingTest : public QObject {
    Q_OBJECT

private slots:
    // Labels keep their text laid out between paints instead of leaving it to QLabel: what they
    // draw, and where, must stay QLabel's to the pixel.
    static void aLabelDrawsItsTextAsQLabelDoes_data()
    {
        QTest::addColumn<LabelStyle>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        const QColor navy(0, 0, 128);
        const LabelStyle toText {Cp1257GameFont(TextSize::Huge), Qt::AlignLeft, LabelSizing::ToText, navy};
        const LabelStyle italic {
            Cp1257GameFont(TextSize::Medium, true), Qt::AlignHCenter, LabelSizing::ToText, QColor(0, 100, 0)};
        const LabelStyle centred {
            Cp1257GameFont(TextSize::Normal), Qt::AlignHCenter, LabelSizing::Fixed, navy};
        const LabelStyle right {Cp1257GameFont(TextSize::Large), Qt::AlignRight, LabelSizing::Fixed, navy};
        const LabelStyle regular {RegularGameFont(TextSize::Small), Qt::AlignLeft, LabelSizing::Fixed, navy};
        QTest::newRow("digits sized to them") << toText << QStringLiteral("4071") << QRect(5, 5, 10, 10);
        QTest::newRow("Latvian letters") << toText << QStringLiteral("Ģīļņš Žūčā") << QRect(5, 5, 10, 10);
        QTest::newRow("italic, centred on its place")
            << italic << QStringLiteral("Kļička 17") << QRect(20, 10, 120, 20);
        QTest::newRow("centred in a wider room")
            << centred << QStringLiteral("Diena 3") << QRect(3, 7, 151, 30);
        QTest::newRow("cut by a narrower room")
            << centred << QStringLiteral("Ļoti gara rinda") << QRect(3, 7, 41, 9);
        QTest::newRow("right, with trailing spaces")
            << right << QStringLiteral("Risks  ") << QRect(0, 0, 170, 40);
        QTest::newRow("an ampersand") << regular << QStringLiteral("Tu & es") << QRect(9, 9, 100, 20);
    }

    static void aLabelDrawsItsTextAsQLabelDoes()
    {
        QFETCH(LabelStyle, style);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        Pair pair(style, text, place);
        QCOMPARE(Pair::Look(pair.ours), Pair::Look(pair.theirs));
        // A new text is laid out anew, and a repaint of the same text draws the same again.
        ShowText(pair.made, text + QStringLiteral("9"));
        pair.plain->setText(text + QStringLiteral("9"));
        pair.plain->setGeometry(pair.made->geometry());
        QCOMPARE(Pair::Look(pair.ours), Pair::Look(pair.theirs));
        QCOMPARE(Pair::Look(pair.ours), Pair::Look(pair.theirs));
    }

    // The label sized to its text is as big as QLabel's own hint makes it, whatever the text.
    static void aLabelSizedToItsTextTakesQLabelsHint()
    {
        QWidget paper;
        QLabel* label = MakeLabel(&paper, QStringLiteral("value"), QStringLiteral("0"), QRect(10, 10, 20, 20),
            LabelStyle {Cp1257GameFont(TextSize::Huge)});
        for (const QString& text : {QStringLiteral("1"), QStringLiteral("000"), QStringLiteral("Šodien ir:"),
                 QStringLiteral("-17 ")}) {
            ShowText(label, text);
            QCOMPARE(label->size(), label->sizeHint());
        }
    }

    // A screen reader finds the label as before: a label, named by its text.
    static void aLabelKeepsItsAccessibleLabelRoleAndName()
    {
        QWidget paper;
        QLabel* label
            = MakeLabel(&paper, QStringLiteral("lblRisk"), QStringLiteral("41"), QRect(0, 0, 30, 20),
                LabelStyle {Cp1257GameFont(TextSize::Huge)}, QStringLiteral("Risks procentos"));
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
        QVERIFY(access != nullptr);
        QCOMPARE(access->role(), QAccessible::StaticText);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("41"));
        QCOMPARE(access->text(QAccessible::Description), QStringLiteral("Risks procentos"));
    }
};

} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::LabelPaintingTest)
#include "label_painting_test.moc"
