#pragma once

#include <QLabel>

// One panel of the status bar. Its text stays whole as the label's text, for assistive tools; on
// screen a text too long for the panel keeps its score or turn ending whole and shortens the name
// before it with an ellipsis. A long text never widens the panel or the window.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent);

    // The text as it fits the panel now.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;
};
