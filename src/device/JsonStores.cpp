#include "device/JsonStores.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace nautelo {
namespace {

using Json = nlohmann::ordered_json;

bool hasNumber(const Json& record, const char* name)
{
    return record.contains(name) && record[name].is_number();
}

std::optional<Store::Value> readValue(const Json& json)
{
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (!json.is_array())
        return std::nullopt;
    std::vector<GeoPoint> points;
    for (const auto& record : json) {
        if (!hasNumber(record, "lat") || !hasNumber(record, "lng"))
            return std::nullopt;
        points.push_back({record["lat"].get<double>(), record["lng"].get<double>()});
    }
    return points;
}

struct ValueWriter {
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(const std::vector<GeoPoint>& points) const
    {
        Json list = Json::array();
        for (const auto& point : points)
            list.push_back({{"lat", point.latitude}, {"lng", point.longitude}});
        return list;
    }
};

class JsonStore final : public Store {
public:
    JsonStore(std::string_view name, Storage& storage, DebugOutput& debug)
        : m_path("stores/" + std::string(name) + ".json")
        , m_storage(storage)
        , m_debug(debug)
    {
        // Read with no look first: only a read tells that nothing is there, and a look that
        // failed would take a store for absent.
        const auto text = m_storage.read(m_path);
        if (!text && text.error().missing)
            return;
        // A FIFO, a device or a socket holds no store, and would keep the name from the next
        // save: it goes aside as a damaged store does. A folder may hold what is not the store's,
        // and stays where it is.
        if (!text && text.error().notAFile == NotAFile::Special) {
            setAside(text.error());
            return;
        }
        if (!text) {
            // A read that failed says nothing of the bytes: the file stays for the next run to
            // read, and this run, which does not know what it holds, does not write over it.
            m_writable = false;
            m_debug.trace(m_path + ": " + text.error().message
                          + "; left as it is, and not written in this run");
            return;
        }
        if (auto values = parseStore(*text))
            m_saved = m_values = std::move(*values);
        else
            setAside(values.error());
    }

    Status save() override
    {
        if (m_values == m_saved)
            return Done{};
        Json object = Json::object();
        for (const auto& [name, value] : m_values)
            object[name] = std::visit(ValueWriter{}, value);
        const auto text = object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
        auto written = m_writable ? m_storage.write(m_path, text)
                                  : Error{m_path + " is unreadable and stays as it is"};
        if (written)
            m_saved = m_values;
        else
            m_debug.trace("Store not saved: " + written.error().message);
        return written;
    }

private:
    void setAside(const Error& reason)
    {
        // The rename itself tells a taken name, and never takes one: a look first could fail, and
        // give a name in use for free.
        std::string aside = m_path + ".damaged";
        Status moved = m_storage.rename(m_path, aside);
        for (int copy = 2; !moved && moved.error().taken; ++copy) {
            aside = m_path + ".damaged-" + std::to_string(copy);
            moved = m_storage.rename(m_path, aside);
        }
        m_writable = static_cast<bool>(moved);
        m_debug.trace(m_path + ": " + reason.message
                      + (m_writable ? "; kept as " + aside : "; " + moved.error().message));
    }

    std::string m_path;
    Storage& m_storage;
    DebugOutput& m_debug;
    bool m_writable = true;
};

} // namespace

Result<Store::Values> parseStore(std::string_view text)
{
    // A store nests three deep at most; a file that goes deeper is not worth building.
    bool tooDeep = false;
    const auto shallow = [&](int depth, Json::parse_event_t, const Json&) {
        tooDeep = tooDeep || depth > 3;
        return !tooDeep;
    };
    const auto object = Json::parse(text, shallow, false);
    if (tooDeep || !object.is_object())
        return Error{"not a store"};
    Store::Values values;
    for (const auto& member : object.items()) {
        if (member.value().is_null())
            continue; // How JSON writes a number that is not finite.
        auto value = readValue(member.value());
        if (!value)
            return Error{"a value of an unknown kind"};
        values.emplace(member.key(), std::move(*value));
    }
    return values;
}

JsonStores::JsonStores(Storage& storage, DebugOutput& debug)
    : m_storage(storage)
    , m_debug(debug)
{
}

JsonStores::~JsonStores()
{
    saveAll();
}

Store& JsonStores::open(std::string_view name)
{
    auto& store = m_open[std::string(name)];
    if (!store)
        store = std::make_unique<JsonStore>(name, m_storage, m_debug);
    return *store;
}

void JsonStores::saveAll()
{
    for (const auto& [name, store] : m_open)
        std::ignore = store->save();
}

} // namespace nautelo
