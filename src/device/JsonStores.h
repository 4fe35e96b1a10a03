#pragma once

#include "platform/DebugOutput.h"
#include "platform/Files.h"
#include "platform/Store.h"

#include <memory>

namespace nautelo {

/// Keeps each store as one JSON object in "stores/<name>.json", and saves them all when it goes.
/// Bytes that do not parse are set aside under another name, and the store starts empty. A file
/// that cannot be read, for any cause but its absence, stays as it is: the store starts empty too,
/// and is not saved in that run.
class JsonStores final : public Stores {
public:
    JsonStores(Storage& storage, DebugOutput& debug);
    ~JsonStores() override;

    Store& open(std::string_view name) override;
    void saveAll() override;

private:
    Storage& m_storage;
    DebugOutput& m_debug;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> m_open;
};

Result<Store::Values> parseStore(std::string_view text);

} // namespace nautelo
