#pragma once

#include <QString>
#include <QTextBrowser>

// The program's help: a window beside the game showing the help file from its top. When the file
// is missing the window says so and names the path; the game is unaffected either way.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    HelpWindow(QString helpFile, QWidget* parent);

    // Opens the help file at its contents and brings the window to the front.
    void showContents();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString helpFile;
};
