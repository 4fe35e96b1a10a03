#pragma once

#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Launcher.h"
#include "platform/Permissions.h"

namespace nautelo {

/// Opens links with the desktop's handlers. There is no composer: a text message is an "sms:" link.
class DesktopLauncher final : public Launcher {
public:
    bool open(const Url& url) override;
    bool composeSms(std::string_view number, std::string_view text) override;
};

/// A desktop grants everything.
class DesktopPermissions final : public Permissions {
public:
    explicit DesktopPermissions(Clock& clock);

    bool isGranted(Permission) const override { return true; }
    Subscription request(Permission, std::function<void(bool)> answer) override;

private:
    Clock& m_clock;
};

/// Writes to Qt's logging category "nautelo".
class LogOutput final : public DebugOutput {
public:
    void trace(std::string_view line) override;
};

} // namespace nautelo
