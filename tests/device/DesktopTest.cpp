/*
 * Checks that opening an unhandled scheme, a bare path or an empty link returns false.
 */
#include "device/Desktop.h"

#include <gtest/gtest.h>

namespace nautelo {
namespace {

TEST(DesktopLauncher, ReportsALinkThatNothingCanTake)
{
    DesktopLauncher launcher;
    EXPECT_FALSE(launcher.open("nothing-handles-this:hello"));
    EXPECT_FALSE(launcher.open("/etc/passwd"));
    EXPECT_FALSE(launcher.open(""));
}

} // namespace
} // namespace nautelo
