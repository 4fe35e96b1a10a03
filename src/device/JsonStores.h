#pragma once

#include "platform/DebugOutput.h"
#include "platform/Files.h"
#include "platform/Store.h"

#include <memory>

namespace nautelo {

/// Keeps each store as one JSON object in "stores/<name>.json", and saves them all when it goes.
/// A file that cannot be read is set aside under another name, and its store starts empty.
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
