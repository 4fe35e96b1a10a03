/*
 * Holds one TileInstall at a time, copies its progress reports for the view, and drops it when the
 * button is clicked.
 */
#include "screens/map/InstallPanel.h"

namespace nautelo {

InstallPanel::InstallPanel(const ScreenContext& context, const MapLog& log)
    : m_context(context)
    , m_log(log)
{
}

void InstallPanel::initMultipleTileMapDownload(TileSet set)
{
    if (m_install)
        return;
    m_install = std::make_unique<TileInstall>(set, m_context.platform, m_context.endpoints, m_log,
                                              [this](const InstallProgress& progress) {
                                                  m_progress = progress;
                                                  emit changed();
                                              });
    emit changed();
}

void InstallPanel::onZipProcessButtonClick()
{
    // Dropping the install leaves m_progress alone, so ended() below still tells how it finished.
    m_install.reset();
    emit changed();
    emit closed(ended());
}

} // namespace nautelo
