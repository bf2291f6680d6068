#pragma once

#include <QLabel>

// One panel of the status bar. Its text stays whole as the label's text, for assistive tools; on
// screen a text about a player that is too long for the panel keeps its other words whole and
// shortens the name with an ellipsis. A long text never widens the panel or the window.
//
// No more than the first 256 characters of a name are ever measured or shown, however wide the
// panel: a name may be as long as the settings file allows (a million characters), and the panel
// is measured on every paint and every layout.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent);

    // A text about a player: `pattern` with the name in place of its "%1".
    void setNamedText(const QString& pattern, const QString& name);
    // A text with no name in it, shortened at its end when it does not fit.
    void setPlainText(const QString& text);

    // The text as it fits the panel now.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;
    QString measuredText() const;
    QSize roomFor(const QString& shown) const;

    QString namePattern;
    QString name;
};
