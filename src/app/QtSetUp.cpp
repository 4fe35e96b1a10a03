#include "app/QtSetUp.h"

#include <QCoreApplication>
#include <QFont>
#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(NauteloPlugin)

namespace nautelo {

void setUpQt()
{
    QCoreApplication::setApplicationName("nautelo");
    QCoreApplication::setApplicationVersion(NAUTELO_VERSION);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Few devices have the font of the profile's list.
    QFont::insertSubstitution("Arial Rounded MT Bold", "Inter");
    // The web engine refuses to start its sandbox for root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace nautelo
