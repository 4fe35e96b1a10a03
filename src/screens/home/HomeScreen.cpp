#include "screens/home/HomeScreen.h"

namespace nautelo {

HomeScreen::HomeScreen(const ScreenContext& context, PermissionRequests& permissions)
    : Screen(context)
{
    permissions.checkPermissions();
    context.shared.wantMoreTiles = false;
    applyBulletinFlagRule(context.settings, context.shared.appOpenCounting);
}

} // namespace nautelo
