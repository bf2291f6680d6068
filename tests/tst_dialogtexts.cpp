// The options dialog and the About box in every language: each label, button, check box, group
// box and tab shows its whole text, and no control covers another. A translation longer than its
// English source must find room, not be cut.
#include "support/SpokenLanguage.h"
#include "support/TestTable.h"

#include "about/AboutBox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

namespace {

QString nameOf(const QWidget* control)
{
    const QString text = control->property("text").toString();
    return QString::fromLatin1(control->metaObject()->className()) + " \"" + text + "\"";
}

// The part of a control its text or its content takes, in its parent: a label's text where its
// alignment puts it, a check box's or option button's box and caption at its leading side, and
// the whole of any other control.
QRect occupied(const QWidget* control)
{
    QRect used = control->geometry();
    if (auto* label = qobject_cast<const QLabel*>(control); label && label->pixmap().isNull()) {
        const QSize text = label->fontMetrics().size(0, label->text());
        used = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
        used.translate(label->pos());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(control); button && !qobject_cast<const QPushButton*>(button)) {
        used = QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
            QSize(std::min(button->sizeHint().width(), button->width()), button->height()), button->rect());
        used.translate(button->pos());
    }
    return used;
}

// What a control needs to show its text whole, and has.
std::optional<QString> cutText(const QWidget* control)
{
    int needed = 0, room = control->width();
    if (auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty() && !label->wordWrap()) {
        needed = label->fontMetrics().size(0, label->text()).width();
        room = label->contentsRect().width();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->text().isEmpty()) {
        needed = button->sizeHint().width();
    } else if (auto* box = qobject_cast<const QGroupBox*>(control)) {
        needed = box->fontMetrics().horizontalAdvance(box->title()) + 2 * box->fontMetrics().averageCharWidth();
    }
    if (needed <= room)
        return std::nullopt;
    return QStringLiteral("%1 needs %2 pixels, has %3").arg(nameOf(control)).arg(needed).arg(room);
}

// The room a tab asks for, a protected answer of the tab bar, reached through a class of its own.
struct TabRoom : QTabBar {
    static QSize of(const QTabBar* tabs, int tab)
    {
        constexpr auto hint = &TabRoom::tabSizeHint;
        return (tabs->*hint)(tab);
    }
};

// A tab must have the room it asks for, and its caption, centred in it, must lie inside the window.
QStringList cutTabs(const QTabBar* tabs)
{
    QStringList cut;
    const int windowWidth = tabs->window()->width();
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect shown = tabs->tabRect(i).translated(tabs->mapTo(tabs->window(), QPoint(0, 0)));
        const int caption = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
        const int left = shown.center().x() - caption / 2;
        if (shown.width() < TabRoom::of(tabs, i).width() || left < 0 || left + caption > windowWidth)
            cut.append(QStringLiteral("tab \"%1\" is cut").arg(tabs->tabText(i)));
    }
    return cut;
}

bool isPictureOfCards(const QWidget* control)
{
    return control->property("keepsDesignPlace").toBool();
}

QStringList overlaps(const QWidget* parent)
{
    QStringList found;
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i)
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            const QWidget *one = children[i], *other = children[j];
            if (!one->isVisible() || !other->isVisible() || isPictureOfCards(one) || isPictureOfCards(other))
                continue;
            if (occupied(one).intersects(occupied(other)))
                found.append(nameOf(one) + " overlaps " + nameOf(other));
        }
    return found;
}

// Every problem of the visible controls in `window`, as it shows now.
QStringList textProblems(const QWidget* window)
{
    QStringList problems = overlaps(window);
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        if (const auto cut = cutText(control))
            problems.append(*cut);
        if (auto* tabs = qobject_cast<const QTabBar*>(control))
            problems += cutTabs(tabs);
        if (qobject_cast<const QGroupBox*>(control))
            problems += overlaps(control);
    }
    return problems;
}

} // namespace

class TestDialogTexts : public QObject {
    Q_OBJECT
private slots:
    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        for (const QString& code : ProgramLanguage::shipped())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyTextShowsWhole()
    {
        QFETCH(QString, language);
        TestTable english; // the program's English, installed once before the language of the row
        const SpokenLanguage spoken(language);
        QCOMPARE(spoken.isInstalled(), language != QLatin1String("en"));
        TestTable test;
        test.start();
        test.showOptions();
        OptionsDialog& options = test.dialog();
        QStringList problems;
        for (int page = 0; page < options.TabStrip1->count(); ++page) {
            options.TabStrip1->setCurrentIndex(page);
            for (const QString& problem : textProblems(&options))
                problems.append(options.TabStrip1->tabText(page) + ": " + problem);
        }
        options.reject();
        test.window.showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(test.window.about()));
        for (const QString& problem : textProblems(test.window.about()))
            problems.append("About: " + problem);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TestDialogTexts)
#include "tst_dialogtexts.moc"
