#pragma once

#include <QApplication>
#include <QtTest>

// Tests that draw with OpenGL run under Xvfb on Mesa. Mesa unloads its driver when the X
// connection closes, which happens before the leak check at exit; what the driver keeps
// for the process then has no module name left, and tests/lsan.supp cannot name it.
// Keeping the driver loaded for the whole run lets the suppression see it.
void keepOpenGLDriverLoaded();

#define KELVANE_OPENGL_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                                       \
    {                                                                                                      \
        keepOpenGLDriverLoaded();                                                                          \
        QApplication app(argc, argv);                                                                      \
        TestObject tc;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                         \
        return QTest::qExec(&tc, argc, argv);                                                              \
    }
