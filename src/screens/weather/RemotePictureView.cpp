/*
 * Draws the current picture through a scene graph node that is built afresh at each repaint, which
 * a new picture, a change in it or a new item size asks for.
 */
#include "screens/weather/RemotePictureView.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace nautelo {

RemotePictureView::RemotePictureView(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt would not call updatePaintNode().
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void RemotePictureView::setPicture(RemotePicture* picture)
{
    if (m_picture)
        m_picture->disconnect(this);
    m_picture = picture;
    if (picture)
        connect(picture, &RemotePicture::changed, this, &QQuickItem::update);
    update();
    emit pictureChanged();
}

QSGNode* RemotePictureView::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    delete previous;
    if (!m_picture || !m_picture->isLoaded())
        return nullptr;

    const QImage& image = m_picture->image();
    // A 400 by 200 image in a 100 by 100 item becomes 100 by 50, then moves down 25 to the centre.
    QRectF place({}, QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureHasMipmaps));
    // The texture goes with its node; otherwise each repaint would leak one.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setMipmapFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(place);
    return node;
}

} // namespace nautelo
