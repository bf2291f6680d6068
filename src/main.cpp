#include "game/EarlySignals.h"
#include "game/PlayTable.h"

#include <QApplication>

int main(int argc, char** argv)
{
    EarlySignals::prepare();
    QApplication app(argc, argv);
    PlayTable window(QCoreApplication::applicationDirPath());
    window.Form_Load();
    return app.exec();
}
