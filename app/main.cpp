#include "Application.h"
#include "Startup.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Application::useWindowFont();
    return Startup::run();
}
