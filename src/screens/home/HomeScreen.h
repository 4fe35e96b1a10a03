#pragma once

#include "screens/PermissionRequests.h"
#include "screens/Screen.h"

namespace nautelo {

/// The home screen.
class HomeScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    HomeScreen(const ScreenContext& context, PermissionRequests& permissions);

    BackKey backKey() const override { return BackKey::Unchanged; }
};

} // namespace nautelo
