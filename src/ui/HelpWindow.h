#pragma once

#include "ui/HelpFileAccess.h"

#include <QString>
#include <QTextBrowser>

// The program's help: a window beside the game showing the help file from its top. When the file
// is missing, or is no page it may show (see HelpFileAccess), the window says so and names the
// path; a picture it may not load is left out of the page. The game is unaffected either way.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    HelpWindow(const QString& helpFile, QWidget* parent);

    // Opens the help file at its contents, read afresh, and brings the window to the front.
    void showContents();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Every file the page needs, the page itself included, is read here and nowhere else.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    HelpFileAccess access;
};
