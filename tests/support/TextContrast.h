#pragma once

// How well a dialog's texts stand out from what is behind them, measured on its rendered pixels:
// where each visible control draws a given text, and the contrast ratio between the text's most
// contrasting pixel and the background around it, as the accessibility guidelines define it
// (relative luminance of sRGB colours, (lighter + 0.05) / (darker + 0.05)).

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <cmath>

namespace TextContrast {

inline double relativeLuminance(const QColor& colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

inline double ratio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One text as drawn: where, on what, and its most contrasting pixel.
struct Measure {
    QString control;
    QRect rect; // in the dialog's coordinates
    QColor background;
    QColor ink;
    double contrast = 1;
};

// The background is the colour most pixels of the text's rectangle have; the ink is the pixel of
// that rectangle farthest from it in luminance, the full colour of the text's strokes where
// anti-aliasing softens their edges.
inline Measure measure(const QImage& shown, const QString& control, const QRect& rect)
{
    QHash<QRgb, int> counts;
    const QRect inside = rect.intersected(shown.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shown.pixel(x, y) | 0xff000000];
    Measure m { control, rect, {}, {}, 1 };
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            m.background = QColor(it.key());
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (const double r = ratio(QColor(it.key()), m.background); r > m.contrast) {
            m.contrast = r;
            m.ink = QColor(it.key());
        }
    return m;
}

inline QRect textIn(const QWidget* control, const QRect& room, Qt::Alignment alignment, const QString& text)
{
    return control->style()->itemTextRect(control->fontMetrics(), room, int(alignment), true, text);
}

inline QRect groupBoxTitle(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return textIn(box, label, Qt::AlignCenter, box->title());
}

inline QRect buttonText(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QPushButton*>(button)) {
        const QRect contents
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return textIn(button, contents, Qt::AlignCenter, button->text());
    }
    const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
    const QRect contents = button->style()->subElementRect(element, &option, button);
    return textIn(button, contents, Qt::AlignLeft | Qt::AlignVCenter, button->text());
}

inline QRect lineEditText(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // The text keeps a margin of 2 pixels across and 1 up and down inside its contents.
    return textIn(edit, contents.adjusted(2, 1, -2, -1), edit->alignment(), edit->text());
}

// The first line of a text box: the text starts at the document's margin inside the viewport.
inline QRect textBoxFirstLine(const QTextEdit* box)
{
    const int margin = int(box->document()->documentMargin());
    const QRect viewport = box->viewport()->geometry();
    return QRect(viewport.left() + margin, viewport.top() + margin, viewport.width() - 2 * margin,
        box->fontMetrics().height());
}

// Every place where a visible control of `dialog` shows `text` (or, for a text box, starts with
// it; or where the control is named `text`), measured on `shown`, the dialog's rendered pixels.
inline QList<Measure> measureText(QWidget& dialog, const QImage& shown, const QString& text)
{
    QList<Measure> found;
    auto add = [&](const QWidget* control, const QRect& rect) {
        const QString name = QString::fromLatin1(control->metaObject()->className());
        found << measure(shown, name, QRect(control->mapTo(&dialog, rect.topLeft()), rect.size()));
    };
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const bool named = control->objectName() == text;
        if (auto* label = qobject_cast<QLabel*>(control); label && (label->text() == text || named))
            add(label, textIn(label, label->contentsRect(), label->alignment(), label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->text() == text)
            add(button, buttonText(button));
        else if (auto* box = qobject_cast<QGroupBox*>(control); box && box->title() == text)
            add(box, groupBoxTitle(box));
        else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->text() == text)
            add(edit, lineEditText(edit));
        else if (auto* textBox = qobject_cast<QTextEdit*>(control);
                 textBox && textBox->toPlainText().startsWith(text))
            add(textBox, textBoxFirstLine(textBox));
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == text)
                    add(tabs, textIn(tabs, tabs->tabRect(i), Qt::AlignCenter, text));
    }
    return found;
}

} // namespace TextContrast
