#include "news/LatestVersion.h"

#include "common/Markup.h"
#include "common/Url.h"

namespace nautelo {

Result<LatestVersion> readLatestVersion(std::string_view reply, bool isIOS)
{
    constexpr std::string_view ios = "versionOnline_IOS";
    constexpr std::string_view android = "versionOnline_ANDROID";

    const auto variables = UrlVariables::decode(reply);
    if (!variables)
        return variables.error();
    // An empty body decodes, and so does a Wi-Fi portal's page with an "=" in it.
    if (!variables->has(ios) && !variables->has(android) && !variables->has("news"))
        return Error{"not a version reply"};
    return LatestVersion{.version = variables->text(isIOS ? ios : android),
                         .news = textMarkupOnly(variables->text("news"))};
}

} // namespace nautelo
