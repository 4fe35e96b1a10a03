// A bare Qt Quick window with one line of text: what any program of this kind costs.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
                       Window { width: 480; height: 800; visible: true; Text { text: "Nautelo" } })");
    return QGuiApplication::exec();
}
