/*
 * Stands in for the parts of a device that tests must control or observe. Output and launches are
 * recorded in plain lists, while fixes and permission answers follow what the test sets. The
 * members are public, so a test can change a behaviour at any time between two steps.
 */
#pragma once

#include "device/SharedPosition.h"
#include "platform/DebugOutput.h"
#include "platform/Launcher.h"
#include "platform/Permissions.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace nautelo::test {

/// Keeps the debug lines.
struct RecordedOutput final : DebugOutput {
    void trace(std::string_view line) override { lines.emplace_back(line); }
    // Matches a whole line, not a part of one.
    bool has(std::string_view line) const { return std::ranges::count(lines, line) > 0; }

    std::vector<std::string> lines;
};

/// Keeps what would have left the app.
struct RecordedLauncher final : Launcher {
    struct Sms {
        std::string number;
        std::string text;
    };

    // An empty address is neither kept nor opened. Without a handler the link is still recorded,
    // though the caller is told that it failed.
    bool open(const Url& url) override
    {
        if (!url.empty())
            links.push_back(url);
        return hasHandler && !url.empty();
    }
    bool composeSms(std::string_view number, std::string_view text) override
    {
        composed.push_back({std::string(number), std::string(text)});
        return hasHandler;
    }

    bool hasHandler = true;
    std::vector<Url> links;
    std::vector<Sms> composed;
};

/// A receiver whose fixes the test publishes.
struct ScriptedPosition final : SharedPosition {
    using SharedPosition::publish;
    using SharedPosition::setMuted;
    using SharedPosition::SharedPosition;

    bool isSupported() override { return supported; }
    // Only notes the state: no fix comes until the test publishes one.
    void startReceiver() override { running = true; }
    void stopReceiver() override { running = false; }

    bool supported = true;
    bool running = false;
};

/// A user who answers every request in the same way.
struct ScriptedPermissions final : Permissions {
    explicit ScriptedPermissions(Clock& timers)
        : clock(timers)
    {
    }

    bool isGranted(Permission permission) const override { return granted.contains(permission); }
    Subscription request(Permission permission, std::function<void(bool)> answer) override
    {
        requested.push_back(permission);
        // The answer never comes from within `request` but when the clock is next advanced, even
        // by nothing. `agrees` is read at that moment, so a test can still change it after the
        // request.
        return clock.after({}, [=, this] {
            if (agrees)
                granted.insert(permission);
            answer(agrees);
        });
    }

    Clock& clock;
    // Both are granted from the start; a test of the first request has to take them out.
    std::set<Permission> granted{Permission::Storage, Permission::Location};
    bool agrees = true;
    std::vector<Permission> requested;
};

} // namespace nautelo::test
