/*
 * Makes the application object first, so it outlives the whole start-up run.
 */
#include "Application.h"
#include "Startup.h"
#include <QApplication>

int main(int argc, char** argv) {
    const auto application = Application::makeQApplication(argc, argv);
    return Startup::run();
}
