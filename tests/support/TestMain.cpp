/*
 * Runs the tests without a display and turns QML warnings and errors into failures of the test at
 * hand.
 */
#include "support/Harness.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler printMessage = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromQml = message.contains(".qml") || QString(context.file).endsWith(".qml");
    if (fromQml && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    else
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    // Takes googletest's own flags out of argv before Qt reads the rest.
    testing::InitGoogleTest(&argc, argv);
    nautelo::test::setUpOffscreenQt();
    const QGuiApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnQmlWarning);
    return RUN_ALL_TESTS();
}
