/*
 * Gives QML a read-only view of the current tile install. The getters rest on two things: whether
 * m_install exists, and the last InstallProgress that it reported. A single button confirms,
 * closes or cancels, according to that report, and closed tells the owner the outcome.
 */
#pragma once

#include "reserves/TileInstall.h"
#include "screens/QtText.h"
#include "screens/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// Runs one tile install at a time and shows where it stands. Closing the panel cancels it.
class InstallPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map's entry screen")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool ended READ ended NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString progressFiles READ progressFiles NOTIFY changed)
    Q_PROPERTY(QString progressPercent READ progressPercent NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool lengthUnknown READ lengthUnknown NOTIFY changed)
    Q_PROPERTY(QString progressButtonLabel READ progressButtonLabel NOTIFY changed)

public:
    InstallPanel(const ScreenContext& context, const MapLog& log);

    /// Does nothing while the panel is shown.
    void initMultipleTileMapDownload(TileSet set);

    // An install that has ended or failed still counts as shown, until the button drops it.
    bool shown() const { return m_install != nullptr; }
    bool ended() const { return m_progress.state == InstallProgress::State::Ended; }
    bool failed() const { return m_progress.state == InstallProgress::State::Failed; }
    QString title() const { return qt(m_progress.title); }
    QString progressFiles() const { return qt(m_progress.progressFiles); }
    QString progressPercent() const { return qt(m_progress.progressPercent()); }
    double progress() const { return m_progress.share; }
    bool lengthUnknown() const { return m_progress.lengthUnknown; }
    // A state that is neither ended nor failed gives the cancel label.
    QString progressButtonLabel() const { return ended() ? "OK" : failed() ? "FERMER" : "ANNULER"; }

    Q_INVOKABLE void onZipProcessButtonClick();

signals:
    void changed();
    // True only if the last report said Ended; a failure and a cancel both give false.
    void closed(bool installed);

private:
    const ScreenContext& m_context;
    const MapLog& m_log;
    InstallProgress m_progress;
    // Declared after m_progress and so destroyed before it, since the install's callback writes
    // there.
    std::unique_ptr<TileInstall> m_install;
};

} // namespace nautelo
