/*
 * Fetches a picture over HTTP, decodes it within fixed limits and keeps it for drawing, with
 * show() setting the image and the loading flag together before it signals, so a listener sees the
 * two in step.
 */
#include "screens/weather/RemotePicture.h"

#include <QBuffer>
#include <QImageReader>

namespace nautelo {
namespace {

constexpr std::int64_t maxPictureBytes = 4 << 20;
constexpr int longestSide = 2048;

/// Qt has readers for formats that can refer to files, and a small file can claim a vast size.
QImage decode(const std::string& bytes)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    for (const char* format : {"png", "jpeg", "gif"}) {
        QBuffer buffer(&data);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        if (!reader.canRead())
            continue;
        const QSize size = reader.size();
        // The size is checked before the pixels are decoded: 2048 by 900 is read, while 2049 by 10
        // gives a null image.
        return std::max(size.width(), size.height()) <= longestSide ? reader.read() : QImage();
    }
    return {};
}

} // namespace

void RemotePicture::load(Http& http, const Url& url)
{
    show({}, true);
    m_request =
        http.send({.url = url, .maxReplyBytes = maxPictureBytes}, [this](const HttpReply& reply) {
            show(reply ? decode(*reply) : QImage(), false);
        });
}

void RemotePicture::clear()
{
    // Dropped first, so that a late reply cannot bring the picture back.
    m_request.reset();
    show({}, false);
}

void RemotePicture::show(QImage image, bool loading)
{
    m_image = std::move(image);
    m_loading = loading;
    emit changed();
}

} // namespace nautelo
