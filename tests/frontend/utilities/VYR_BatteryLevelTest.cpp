// The battery indicator, with a stand-in power source: the fill's colour switches at 15 %, the
// charging icon follows the charging state at each check, every 5 seconds, and a machine
// without a battery shows no indicator.
#include <gtest/gtest.h>

#include "frontend/utilities/VYR_BatteryLevel.h"
#include "platform/device/battery.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "support/case_names.h"

using VYR::Frontend::VYR_BatteryLevel;

namespace {

// Feeds the battery indicator with readings the test controls and checks its fill, colour and
// icon. The power source holds a pointer to the fixture's reading, so a test can change the
// battery after Make and then run time until the next check. Make registers the battery service
// before it activates the indicator, which takes its first reading at once.
struct StandInPower : platform::PowerSource {
    platform::BatteryReading* reading;
    explicit StandInPower(platform::BatteryReading* r) : reading(r) {}
    platform::BatteryReading Read() const override { return *reading; }
};

struct Indicator : ::testing::Test {
    platform::World world;
    platform::BatteryReading now{true, 0.5f, platform::BatteryStatus::Discharging};
    platform::ui::Image* fill = nullptr;
    platform::ui::Image* charge = nullptr;
    VYR_BatteryLevel* battery = nullptr;

    void Make() {
        world.AddService<platform::Battery>(std::make_unique<StandInPower>(&now));
        fill = &world.CreateObject("fill").AddComponent<platform::ui::Image>();
        charge = &world.CreateObject("charge").AddComponent<platform::ui::Image>();
        auto& o = world.CreateObject("battery");
        // Kept inactive until both images are set, because activation already fills and colours
        // them.
        o.SetActive(false);
        battery = &o.AddComponent<VYR_BatteryLevel>();
        battery->_batteryFillImage = fill;
        battery->_batteryChargeImage = charge;
        o.SetActive(true);
    }
    void Run(double seconds) {
        // The small margin stops rounding in the summed steps from adding a frame, which matters
        // to the test that stops just short of a check.
        const double end = world.Time().time + seconds - 1e-9;
        while (world.Time().time < end) world.Step(1.0f / 60.0f);
    }
};

struct LevelCase {
    const char* name;
    float level;
    bool low;
};
using vyr_test::PrintTo;

// Indicator already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BatteryColour : public Indicator, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BatteryColour, SwitchesAtFifteenPercent) {
    // Set before Make, so the first reading already has this level and no time has to pass.
    now.level = GetParam().level;
    Make();
    EXPECT_FLOAT_EQ(fill->FillAmount(), GetParam().level);
    EXPECT_EQ(fill->Color(), GetParam().low ? battery->_dischargedColor : battery->_chargedColor);
}

// The low colour needs a level strictly below the threshold: 0.14 gets it, 0.15 itself does not.
INSTANTIATE_TEST_SUITE_P(Battery, BatteryColour,
                         ::testing::Values(LevelCase{"empty", 0.0f, true},
                                           LevelCase{"just_below", 0.14f, true},
                                           LevelCase{"at_threshold", 0.15f, false},
                                           LevelCase{"half", 0.5f, false}),
                         vyr_test::CaseName<LevelCase>);

TEST_F(Indicator, TheChargingIconFollowsTheStateEveryFiveSeconds) {
    Make();
    EXPECT_FALSE(charge->gameObject().ActiveSelf());
    now.status = platform::BatteryStatus::Charging;
    now.level = 0.1f;
    Run(4.9);
    EXPECT_FALSE(charge->gameObject().ActiveSelf()) << "not checked again yet";
    // The level is already 0.1, yet the old colour stays, since the fill too is only updated at a
    // check.
    EXPECT_EQ(fill->Color(), battery->_chargedColor);
    // 5.05 seconds in all, just past the first repeated check.
    Run(0.15);
    EXPECT_TRUE(charge->gameObject().ActiveSelf());
    EXPECT_EQ(fill->Color(), battery->_dischargedColor);
    // A full battery no longer counts as charging; the check at about 10 seconds has to hide the
    // icon.
    now.status = platform::BatteryStatus::Full;
    Run(5.0);
    EXPECT_FALSE(charge->gameObject().ActiveSelf());
}

TEST_F(Indicator, ChecksStopWhileDisabled) {
    Make();
    battery->SetEnabled(false);
    now.status = platform::BatteryStatus::Charging;
    // Long enough for two checks at five-second steps, so one still running would have shown the
    // icon.
    Run(11.0);
    EXPECT_FALSE(charge->gameObject().ActiveSelf());
}

TEST_F(Indicator, WithoutABatteryTheIndicatorHides) {
    // Must be set before Make: the indicator deactivates its own object at the first reading.
    now.present = false;
    Make();
    EXPECT_FALSE(battery->gameObject().ActiveSelf());
}

}  // namespace
