#pragma once

#include "screens/weather/RemotePicture.h"

#include <QPointer>
#include <QQuickItem>

namespace nautelo {

/// Draws a remote picture smoothed, centred, and as large as fits with its proportions kept.
class RemotePictureView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nautelo::RemotePicture* picture READ picture WRITE setPicture NOTIFY pictureChanged)

public:
    explicit RemotePictureView(QQuickItem* parent = nullptr);

    RemotePicture* picture() const { return m_picture; }
    void setPicture(RemotePicture* picture);

signals:
    void pictureChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    QPointer<RemotePicture> m_picture;
};

} // namespace nautelo
