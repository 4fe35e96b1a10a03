#pragma once

#include "guides/Guide.h"
#include "screens/ScreenContext.h"

#include <QVariantMap>

namespace nautelo {

/// The address of a document that a guide opens outside the app; empty when it is unset or unknown.
Url documentUrl(const Endpoints& endpoints, std::string_view document);

/// The QML files that draw a page's blocks, such as "guides/GuideText", each once.
QStringList blockViews();

/// Turns a guide's page into the plain values that its view binds to.
class PagePresenter {
public:
    explicit PagePresenter(const ScreenContext& context);

    QVariantMap present(const GuidePage& page) const;
    QString pictureUrl(std::string_view picture) const;

private:
    QVariantList present(const std::vector<GuideBlock>& blocks) const;
    QVariantMap present(const GuideBlock& block) const;
    QVariantList present(const std::vector<GuideControl>& controls, bool withPictures) const;
    QString inLanguage(const std::string& french, const std::string& english) const;

    const ScreenContext& m_context;
};

} // namespace nautelo
