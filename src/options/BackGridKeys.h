#pragma once

#include <QWidget>

class OptionsDialog;

// The back designs of the Deck page for the keyboard: a focus stop over the grid of thumbnails
// where the arrow keys choose the design to the left, right, above or below the chosen one, with a
// ring around it while the grid has the focus. Mouse presses pass through to the dialog.
class BackGridKeys : public QWidget {
    Q_OBJECT
public:
    explicit BackGridKeys(OptionsDialog& dialog);

    // Covers the thumbnail cells as they are laid out now.
    void coverCells();
    // Where the ring around the chosen design sits, in the dialog: on the part of its thumbnail
    // that its cell shows.
    QRect markRect() const;
    // The row of the chosen design in the table of back designs.
    int chosenRow() const;
    // The cell of a row's design, in the dialog, all four edges inclusive.
    QRect cellRect(int row) const;
    // Tells assistive tools that the chosen design changed: it is the list's selected item, and
    // its focused one while the grid has the focus.
    void announceChoice();
    OptionsDialog& dialog() const { return options; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announceFocus();

    OptionsDialog& options;
};
