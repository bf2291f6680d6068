// The About box: its texts, exactly; one box however often it is asked for; and a game that goes
// on while it is open.

#include "support/TestTable.h"

#include "about/AboutBox.h"
#include "about/AboutTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

class TestAbout : public QObject {
    Q_OBJECT

    static int visibleAboutBoxes()
    {
        int count = 0;
        // Only visible AboutBox windows count, so a hidden box that still exists gives 0.
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<AboutBox*>(window) && window->isVisible() ? 1 : 0;
        return count;
    }

private slots:
    void textsAreExact()
    {
        TestTable test;
        test.start();
        test.window.showAbout();
        AboutBox* about = test.window.about();
        // The box is waited for until active so that its texts are checked on the box as shown.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(about->windowTitle(), "Twinflip - About");
        QCOMPARE(about->lblTitle->text(), "Twinflip Version 2.0.0 (32bit)");
        QCOMPARE(about->CarewareTextBox->toPlainText(),
            "I'm sure you've heard of the shareware concept, where the author of a program for his or her hard "
            "work requests that you send them a payment.  With this program I would like to introduce you to the "
            "concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to "
            "donate $5 to someone much less fortunate than yourself.");
        const QString licence = about->LicenceTextBox->toPlainText();
        QCOMPARE(licence, AboutTexts::licenceText());
        // The licence must split on blank lines into exactly 7 one-line paragraphs; the sixth,
        // index 5, holds the Qt notice.
        const QStringList paragraphs = licence.split("\n\n");
        QCOMPARE(paragraphs.size(), 7);
        for (const QString& paragraph : paragraphs)
            QVERIFY(!paragraph.isEmpty() && !paragraph.contains('\n') && !paragraph.contains('\r'));
        QVERIFY(paragraphs[5].contains("LGPL v3"));
        QVERIFY(paragraphs[5].contains("Qt and the Qt logo are trademarks of The Qt Company Ltd."));
    }

    void oneBoxHoweverOftenAskedFor()
    {
        TestTable test;
        test.start();
        test.window.showAbout();
        // A second request while the box is open must not add another box.
        test.window.showAbout();
        QCOMPARE(visibleAboutBoxes(), 1);
        // OK hides the box, and a later request shows one again.
        test.window.about()->CmdOK->click();
        QCOMPARE(visibleAboutBoxes(), 0);
        test.window.showAbout();
        QCOMPARE(visibleAboutBoxes(), 1);
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void keysClose()
    {
        QFETCH(int, key);
        TestTable test;
        test.start();
        test.window.showAbout();
        QVERIFY(QTest::qWaitForWindowActive(test.window.about()));
        // The key goes to the box itself, which was waited for until active so it receives it.
        QTest::keyClick(test.window.about(), Qt::Key(key));
        QVERIFY(!test.window.about()->isVisible());
    }

    void gameGoesOnWhileItIsOpen()
    {
        TestTable test;
        test.start();
        // Player 1 becomes the computer and all four delay captions are set to 0 before the
        // options are applied.
        test.options().setPerson(1, false);
        for (int k = 1; k <= 4; ++k)
            test.options().setDelayCaption(k, "0");
        test.window.applyOptions();
        test.window.showAbout();
        QApplication::setActiveWindow(test.window.about());
        QVERIFY(QTest::qWaitForWindowActive(test.window.about()));
        // Opening the box must not hold the game.
        QVERIFY(!test.game().isHeld());
        auto cardsSeen = [&] {
            int seen = 0;
            // A card in slots 1 to 52 counts as seen when its Unseen field is 0; at least one must
            // be seen within 3000 ms.
            for (int slot = 1; slot <= 52; ++slot)
                seen += test.game().table()[slot].Unseen == 0 ? 1 : 0;
            return seen;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cardsSeen() >= 1, 3000);
        // The box must still be open after the computer has played.
        QVERIFY(test.window.about()->isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
