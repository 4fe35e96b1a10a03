#pragma once

#include "platform/Http.h"

#include <QImage>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// A picture from the web, which `RemotePictureView` draws. One that cannot be had stays empty.
class RemotePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a screen")
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)

public:
    /// Empties the picture and fetches the new one.
    void load(Http& http, const Url& url);
    void clear();

    bool isLoaded() const { return !m_image.isNull(); }
    const QImage& image() const { return m_image; }

signals:
    void changed();

private:
    void show(QImage image, bool loading);

    QImage m_image;
    bool m_loading = false;
    Subscription m_request;
};

} // namespace nautelo
