#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The About box: the program's title and version, the careware note and the licence. It is
// modeless and single: the game goes on while it is open, and asking for it again brings the open
// box to the front.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);

    // Shows the box, or brings it to the front when it is already open.
    void showAbout();
    // Sets the caption, the title line and both texts, the same every time.
    void Form_Activate();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QTextEdit* CarewareTextBox = nullptr;
    QTextEdit* LicenceTextBox = nullptr;
    QPushButton* CmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
};
