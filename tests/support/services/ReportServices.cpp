/*
 * Stands in for two services that receive reports, and answers a malformed request with an error
 * status. Both want a form's content type; the first then checks the decoded variables, the second
 * the full target and the outline of the body.
 */
#include "support/services/ReportServices.h"

#include "common/Url.h"

#include <algorithm>
#include <array>

namespace nautelo::test {
namespace {

bool isFormPost(const Request& request)
{
    return request.method == "POST" && request.contentType == "application/x-www-form-urlencoded";
}

bool isAlert(const std::string& body)
{
    constexpr std::array names{"phone",          "phoneFriend", "nom",       "prenom",   "boat",
                               "imatriculation", "latitude",    "longitude", "myRequest"};
    const auto form = UrlVariables::decode(body);
    // Nine equals signs and nine known names together leave no room for an extra or repeated
    // variable.
    return form && std::ranges::count(body, '=') == std::ssize(names)
           && std::ranges::all_of(names, [&](const char* name) { return form->has(name); })
           && form->text("myRequest") == "store_choice";
}

} // namespace

void serveDistressRelay(LoopbackServer& server)
{
    server.handle(relayPath, [](const Request& request) {
        return isFormPost(request) && isAlert(request.body) ? Response{"Alerte transmise"}
                                                            : Response{"not an alert", 400};
    });
}

void serveObservations(LoopbackServer& server, const std::string& serviceKey)
{
    const std::string target =
        std::string(observationsPath)
        + "?option=com_api&app=restcot&resource=restcot&format=json&key=" + serviceKey;
    server.handle(observationsPath, [target](const Request& request) {
        // The comparison covers the whole query, so the same variables in another order are
        // refused too.
        if (request.target != target)
            return Response{"forbidden", 403};
        // Only the outer braces are looked at, and the content type stays that of a form although
        // the body is JSON.
        if (!isFormPost(request) || !request.body.starts_with('{') || !request.body.ends_with('}'))
            return Response{"not a report", 400};
        return Response{R"({"status":"ok"})", 201, "application/json"};
    });
}

} // namespace nautelo::test
