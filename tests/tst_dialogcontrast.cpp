// The options dialog and the About box stay readable under a light and a dark desktop palette:
// every text of every control stands out from what is behind it by a contrast ratio of at least
// 4.5 to 1, measured on the rendered pixels.

#include "support/TestTable.h"
#include "support/TextContrast.h"

#include "about/AboutBox.h"

#include <QRadioButton>
#include <QStyle>
#include <QTabBar>

namespace {

// A dark desktop theme's colours, as a GTK dark theme hands them to Qt: light text on dark grey.
QPalette darkPalette()
{
    const QColor window(53, 53, 53), text(238, 238, 236), base(45, 45, 45), disabledText(145, 145, 144);
    QPalette dark(text, window, window.lighter(150), window.darker(150), window.darker(120), text, Qt::white,
        base, window);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        dark.setColor(QPalette::Disabled, role, disabledText);
    return dark;
}

QPalette desktopPalette(const QString& name)
{
    return name == QLatin1String("dark") ? darkPalette() : QApplication::style()->standardPalette();
}

// The desktop's palette for as long as the object lives.
struct DesktopPalette {
    QPalette before = QApplication::palette();
    explicit DesktopPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(before); }
};

// Shows the window on which the row's text is: the About box, or the options dialog on a page.
QWidget* showPage(TestTable& test, const QString& page)
{
    if (page == QLatin1String("About")) {
        test.window.showAbout();
        return test.window.about();
    }
    OptionsDialog& options = test.dialog();
    for (int i = 0; i < options.TabStrip1->count(); ++i)
        if (options.TabStrip1->tabText(i) == page)
            options.TabStrip1->setCurrentIndex(i);
    test.openOptions();
    QApplication::setActiveWindow(&options);
    return &options;
}

} // namespace

class TestDialogContrast : public QObject {
    Q_OBJECT
private slots:
    void textStandsOut_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("page"); // a tab of the options dialog, or "About"
        QTest::addColumn<QString>("text"); // shown by the controls measured, or their name
        QTest::addColumn<bool>("computers"); // both players the computer: skills enabled, names disabled
        const std::tuple<const char*, const char*, bool> controls[] = {
            { "Players", "Players", false }, // the tabs, the selected one first
            { "Players", "Deck", false },
            { "Players", "Delay Times", false },
            { "Players", "On Exit", false },
            { "Players", "Ok", false },
            { "Players", "Cancel", false },
            { "Players", "Player One", false }, // the frame's title and the name box
            { "Players", "Player Two", false },
            { "Players", "Player One", true }, // the name box disabled
            { "Players", "Person", false },
            { "Players", "Computer", false },
            { "Players", "Novice", false }, // disabled
            { "Players", "Expert", false },
            { "Players", "Novice", true },
            { "Players", "Expert", true },
            { "Deck", "lblBackOfCardName", false },
            { "Delay Times", "Delay time in seconds", false },
            { "Delay Times", "When there is a match", false },
            { "Delay Times", "When there is no match", false },
            { "Delay Times", "Between computer selections", false },
            { "Delay Times", "Between computer matches", false },
            { "Delay Times", "FlipTimeOnMatch", false },
            { "Delay Times", "FlipTimeOnNoMatch", false },
            { "Delay Times", "FlipTimeBetweenComputerSelections", false },
            { "Delay Times", "TimeBetweenComputerMatches", false },
            { "On Exit", "On Exit", false }, // the selected tab and the frame's title
            { "On Exit", "Remeber Options on Exit", false },
            { "About", "Twinflip Version 2.0.0 (32bit)", false },
            { "About", "Careware:", false },
            { "About", "I'm sure you've heard", false },
            { "About", "Licence:", false },
            { "About", "Permission is granted", false },
            { "About", "OK", false },
        };
        for (const char* palette : { "light", "dark" })
            for (const auto& [page, text, computers] : controls)
                QTest::addRow("%s, %s: %s%s", palette, page, text, computers ? ", computers" : "")
                    << palette << page << text << computers;
    }
    void textStandsOut()
    {
        QFETCH(QString, palette);
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(bool, computers);
        DesktopPalette desktop(desktopPalette(palette));
        TestTable test;
        test.start();
        for (int player = 1; player <= 2 && computers; ++player)
            test.options().setPerson(player, false);
        QWidget* dialog = showPage(test, page);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QList<TextContrast::Measure> measures = TextContrast::measureText(*dialog, shown, text);
        QVERIFY2(!measures.isEmpty(), "no visible control shows the text");
        for (const TextContrast::Measure& m : measures) {
            const QString figures = QStringLiteral("%1 at (%2,%3 %4x%5): ink %6 on %7, %8:1")
                                        .arg(m.control)
                                        .arg(m.rect.x())
                                        .arg(m.rect.y())
                                        .arg(m.rect.width())
                                        .arg(m.rect.height())
                                        .arg(m.ink.name(), m.background.name())
                                        .arg(m.contrast, 0, 'f', 1);
            qInfo().noquote() << figures;
            QVERIFY2(m.contrast >= 4.5, qPrintable(figures));
        }
    }
};

QTEST_MAIN(TestDialogContrast)
#include "tst_dialogcontrast.moc"
