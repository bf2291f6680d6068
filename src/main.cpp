#include "cards/CardLibraryAccess.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class DemoTable : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 0));
        for (int i = 0; i < 5; ++i)
            cdtDrawExt(&painter, 20 + i * 80, 20, 71, 96, i * 13, 0, 65535);
        cdtDrawExt(&painter, 420, 20, 71, 96, 64, 1, 65535);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DemoTable table;
    table.setWindowTitle("Twinflip");
    table.resize(621, 405);
    table.show();
    return app.exec();
}
