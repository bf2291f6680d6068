// Text that comes from a player or from the settings file is shown as typed, never read as markup:
// a name that looks like a tag, an image reference or an entity appears letter for letter in the
// status bar, the winner's banner and the options dialog, and the game plays to its end.

#include "support/TestTable.h"

#include "rules/CardTable.h"
#include "support/SettingsFileBytes.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace {

QStringList settingsWith(const QString& text)
{
    return { "", "", "Person", text, "5", "", "Person", "Bob", "5", "", text, "3", "3", "15", "", text, "",
        "No", "", "6915", "9435", "1005", "105" };
}

// A label shows `text` literally when it asks for the room of every character on one line per
// line of the text: markup would be narrower (a tag vanishes, an entity shrinks to one character),
// and an image or a break would make it taller. The label's own measure of its text is asked
// for, since a status panel caps the room it requests and shortens what does not fit.
void verifyShownAsTyped(const QLabel* label, const QString& text, int lines)
{
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    QCOMPARE(label->text(), text);
    QVERIFY2(label->QLabel::sizeHint().width() >= widest, qPrintable(label->objectName()));
    QVERIFY2(label->QLabel::sizeHint().height() < (lines + 1) * metrics.lineSpacing() + 8,
        qPrintable(label->objectName()));
}

// The player to move takes every pair, rank by rank, without pauses.
void playToTheEnd(TestTable& test)
{
    for (int k = 1; k <= 4; ++k)
        test.options().setDelayCaption(k, "0");
    test.window.applyOptions();
    const CardTable& cards = test.game().table();
    for (int rank = 0; rank < 13; ++rank)
        for (int slot = 1; slot <= 52; ++slot)
            if (cards[slot].CardRank == rank && cards.isPresent(slot))
                test.pressCard(slot);
}

} // namespace

class TestHostileText : public QObject {
    Q_OBJECT
private slots:
    void namesAreShownAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        static QTemporaryDir images;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString image = images.filePath("big.png");
        picture.save(image);
        QTest::newRow("bold markup") << "<b>Ann</b>";
        QTest::newRow("image reference") << "<img src=\"" + image + "\">";
        QTest::newRow("entities") << "&lt;Ann&gt; &amp; &#66;ob";
        QTest::newRow("a break tag") << "a<br>b";
        QTest::newRow("right-to-left")
            << QString::fromUtf8("\u05D0\u05D1\u05D2 \u0627\u0644\u0644\u0639\u0628");
        QTest::newRow("table markup") << "<table><tr><td>x</td></tr></table>";
        QTest::newRow("5,000 characters") << QString(5000, QLatin1Char('W'));
    }
    void namesAreShownAsTyped()
    {
        QFETCH(QString, text);
        TestTable test;
        QVERIFY(writeSettingsFile(test.settingsPath(), settingsWith(text)));
        test.start();
        QCOMPARE(test.options().playerName(1), text);
        test.window.editOptions();
        QCOMPARE(test.dialog().PlayerName[1]->text(), text);
        verifyShownAsTyped(test.window.statusPanel(1), text + " : 0", 1);
        const int first = test.game().currentPlayer();
        const QString firstName = test.window.displayName(first);
        QCOMPARE(test.window.displayName(1), text);
        verifyShownAsTyped(test.window.statusPanel(2), firstName + "'s Turn", 1);
        verifyShownAsTyped(test.dialog().lblBackOfCardName, text, 1);
        verifyShownAsTyped(test.dialog().FlipTimeOnMatch, text, 1);

        playToTheEnd(test);
        QVERIFY(test.window.winnersBox()->isVisible());
        verifyShownAsTyped(test.window.winnersBox(), "Congratulations\n" + firstName + " Wins!", 2);
        test.window.exitGame();
        QCOMPARE(test.programEnds, 1);
    }
};

QTEST_MAIN(TestHostileText)
#include "tst_hostiletext.moc"
