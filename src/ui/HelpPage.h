#pragma once

#include "ui/HelpFileAccess.h"

#include <QString>
#include <QTextBrowser>

// The help window's page: the help file, read through its links. When the file is missing, or is
// no page it may show (see HelpFileAccess), the page says so and names the path; a picture it may
// not load is left out of the page. Esc closes the window the page is in.
class HelpPage : public QTextBrowser {
    Q_OBJECT
public:
    HelpPage(const QString& helpFile, QWidget* parent);

    // Shows the help file at its contents, read afresh, with the cursor at its top.
    void showContents();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Every file the page needs, the page itself included, is read here and nowhere else.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    HelpFileAccess access;
};
