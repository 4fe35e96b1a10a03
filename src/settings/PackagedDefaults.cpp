/*
 * Copies four texts out of the package's data.xml into strings that outlive the parsed document; a
 * missing element gives an empty string and leaves the others filled.
 */
#include "settings/PackagedDefaults.h"

#include <pugixml.hpp>

namespace nautelo {

PackagedDefaults readPackagedDefaults(const Folder& package)
{
    const auto text = package.read("assets/data.xml");
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()))
        return {};
    const auto data = document.child("data");
    return {data.child_value("city"), data.child_value("parid"), data.child_value("key"),
            data.child_value("units")};
}

} // namespace nautelo
