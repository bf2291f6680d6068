#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// A small vertical pair of arrow buttons that steps the whole number shown in a label, within a
// range and without wrapping. While it has the keyboard focus, a frame around the arrows shows
// which value Up and Down change. The label's text is the value: a step starts from the number it
// shows (0 when it shows something else), so label and spinner never disagree. Assistive tools see
// a spin box named by the label whose buddy it is, with the shown number as its value.
class UpDownSpinner : public QWidget {
    Q_OBJECT
public:
    UpDownSpinner(QLabel* buddy, int minimum, int maximum, QWidget* parent);

    void stepUp() { step(+1); }
    void stepDown() { step(-1); }
    // The number the label shows (0 when it shows something else), and the label's text itself.
    double value() const;
    QString valueText() const;
    // Shows `number`, brought into the range, and tells assistive tools the new value.
    void setValue(int number);
    // The label shows its whole text: a text wider than the label's designed width widens it to
    // the right, as far as the parent allows, and the arrows move along beside it. A text wider
    // still shows its beginning.
    void fitBuddy();
    int minimum() const { return lowest; }
    int maximum() const { return highest; }
    // The colour of the frame that marks the spinner while it has the keyboard focus.
    static QColor focusMarkColour();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void step(int direction);

    QLabel* buddy;
    int designWidth = 0; // the label's width before any text widened it
    int lowest;
    int highest;
    QToolButton* upButton;
    QToolButton* downButton;
};
