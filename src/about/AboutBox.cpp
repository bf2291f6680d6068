#include "about/AboutBox.h"

#include "about/AboutTexts.h"
#include "shared/DesignLayout.h"
#include "shared/ProgramIcon.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

namespace {

QTextEdit* plainTextBox(QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setFont(sansSerif(8.5));
    return box;
}

// Replaces the text only when it differs, so coming back to the box keeps where the reader was.
void setPlainTextKeepingPlace(QTextEdit* box, const QString& text)
{
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(rectFromTwips(0, 0, 6450, 5520).size());
    setFont(sansSerif(8.25));
    createControls();
    connect(CmdOK, &QPushButton::clicked, this, &QDialog::close);
}

void AboutBox::createControls()
{
    picIcon = placed(new QLabel(this), 210, 240, 540, 540);
    picIcon->setPixmap(programIcon().pixmap(32, 32));
    picIcon->resize(32, 32);
    // In the desktop's text colour, like every other text of the box: the box keeps the desktop's
    // background, so black would vanish under a dark theme.
    lblTitle = placed(new QLabel(this), 975, 375, 4470, 300);
    placed(new QLabel(tr("Careware:"), this), 210, 945, 6015, 225);
    CarewareTextBox = placed(plainTextBox(this), 225, 1215, 6017, 1290);
    placed(new QLabel(tr("Licence:"), this), 210, 2670, 6015, 225);
    LicenceTextBox = placed(plainTextBox(this), 210, 2955, 6017, 1620);
    CmdOK = placed(new QPushButton(tr("OK"), this), 4800, 4995, 1260, 345);
    CmdOK->setDefault(true);
}

void AboutBox::showAbout()
{
    show();
    raise();
    activateWindow();
}

void AboutBox::Form_Activate()
{
    setWindowTitle(tr("%1 - About", "The About box's title: %1 is the program's name").arg(AboutTexts::title()));
    lblTitle->setText(AboutTexts::titleLine());
    setPlainTextKeepingPlace(CarewareTextBox, AboutTexts::carewareNote());
    setPlainTextKeepingPlace(LicenceTextBox, AboutTexts::licenceText());
}

void AboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void AboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// The two grey rules: under the title and above the OK button.
void AboutBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(QPoint(pixelsFromTwips(225), pixelsFromTwips(840)),
        QPoint(pixelsFromTwips(6225), pixelsFromTwips(840)));
    painter.drawLine(QPoint(pixelsFromTwips(255), pixelsFromTwips(4785)),
        QPoint(pixelsFromTwips(6210), pixelsFromTwips(4785)));
}
