#include "Application.h"
#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs headless with one application object.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    Application::useWindowFont();
    return RUN_ALL_TESTS();
}
