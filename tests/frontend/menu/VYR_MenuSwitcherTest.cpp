// The main menu made for the device: the mobile one on phones or when forced, the standalone
// one otherwise.
#include <gtest/gtest.h>

#include "frontend/menu/VYR_MenuSwitcher.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace {

// Checks which of two menu objects is active once a VYR_MenuSwitcher has woken. Each case sets the
// world's platform and the force flag, wires both menus to the switcher and activates it, then
// compares both menus with the one expected.
struct MenuCase {
    const char* name;
    platform::PlatformKind platform;
    bool forced;
    bool mobile;
};
using vyr_test::PrintTo;

class MenuSwitcher : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuSwitcher, ShowsOneMenu) {
    platform::World world;
    world.DeviceInfo().platform = GetParam().platform;
    auto& mobile = world.CreateObject("mobile");
    auto& standalone = world.CreateObject("standalone");
    auto& o = world.CreateObject("switcher");
    // The switcher chooses when it is activated, as no frame runs before the checks; its menus and
    // flag must therefore be set while it is inactive.
    o.SetActive(false);
    auto& s = o.AddComponent<VYR::Frontend::VYR_MenuSwitcher>();
    s._mobileMenu = &mobile;
    s._standaloneMenu = &standalone;
    s._forceMobileMenu = GetParam().forced;
    o.SetActive(true);
    EXPECT_EQ(mobile.ActiveSelf(), GetParam().mobile);
    // Testing the opposite here rules out both menus showing, or neither.
    EXPECT_EQ(standalone.ActiveSelf(), !GetParam().mobile);
}

// Desktop appears with and without the flag to show its effect; the phones need no flag.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuSwitcher,
    ::testing::Values(MenuCase{"desktop", platform::PlatformKind::Desktop, false, false},
                      MenuCase{"desktop_forced", platform::PlatformKind::Desktop, true, true},
                      MenuCase{"android", platform::PlatformKind::Android, false, true},
                      MenuCase{"iphone", platform::PlatformKind::IPhone, false, true}),
    vyr_test::CaseName<MenuCase>);

}  // namespace
