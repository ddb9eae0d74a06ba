// The baseline for the program's start: a bare Qt Widgets window of the menu's size with ten
// buttons, up to its first painting.
#include "shown_report.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(934, 704);
    for (int i = 0; i < 10; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window);
        button->setGeometry(40 + (i % 2) * 660, 24 + (i / 2) * 80, 177, 49);
    }
    FirstPaintReport report;
    window.show();
    return application.exec();
}
