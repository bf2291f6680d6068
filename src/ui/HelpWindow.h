#pragma once

#include <QMainWindow>
#include <QString>

class HelpPage;

// The program's help: a window beside the game showing the help file from its top, a page read
// with the keyboard whose links are followed with Tab and Enter. The page is a document inside
// the window, as a screen reader expects to meet one: the window's title said first, then the
// page, which holds the keyboard, read line by line. The game is unaffected by what the page is.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    HelpWindow(const QString& helpFile, QWidget* parent);

    // Opens the help file at its contents, read afresh, and brings the window to the front with
    // the page taking the keyboard.
    void showContents();

private:
    HelpPage* page;
};
