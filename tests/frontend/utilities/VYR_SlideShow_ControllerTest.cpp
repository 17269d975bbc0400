// The slide show starts at the first image, moves on every interval and wraps after the last;
// the video stand-in shows its poster and address once prepared; the orientation calls are
// recorded (a desktop window has none to turn).
#include <gtest/gtest.h>

#include "frontend/utilities/ScreenOrientationController.h"
#include "frontend/utilities/VYR_SlideShow_Controller.h"
#include "frontend/utilities/VYR_SocialVideo_Controller.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace VYR::Frontend;

TEST(SlideShow, AdvancesEveryIntervalAndWraps) {
    platform::World world;
    auto& image = world.CreateObject("image").AddComponent<platform::ui::Image>();
    auto& show = world.CreateObject("show").AddComponent<VYR_SlideShow_Controller>();
    show._images = {"a", "b", "c"};
    show._imageComponent = &image;
    show._imageSwitchInterval = 2.0f;
    std::vector<std::string> seen;
    // Seven seconds at 60 frames a second is 420 steps. With a two-second interval the switches
    // fall near 2, 4 and 6 seconds, so the loop ends about a second away from any switch and small
    // rounding in the summed frame times cannot change the result.
    for (int i = 0; i < 60 * 7; ++i) {
        world.Step(1.0f / 60.0f);
        // Only changes are recorded, so about 120 frames of one image give a single entry. The
        // first entry is read after the first step, so the opening image must already be up by
        // then.
        if (seen.empty() || seen.back() != image.Sprite()) seen.push_back(image.Sprite());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_EQ(show._currentIndex, 0);
}

TEST(SocialVideo, ShowsItsPosterAndAddress) {
    platform::World world;
    auto& poster = world.CreateObject("poster").AddComponent<platform::ui::Image>();
    auto& address = world.CreateObject("address").AddComponent<platform::ui::Text>();
    auto& video = world.CreateObject("video").AddComponent<VYR_SocialVideo_Controller>();
    EXPECT_EQ(video.videoURL, "Paste URL Here");
    // The fields are filled in before the first step, and that single step has to be enough for
    // the player to become prepared.
    video.videoPlayer = {&poster, &address, "trailer"};
    video.videoURL = "https://example.org/trailer";
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(video.Prepared());
    EXPECT_EQ(poster.Sprite(), "trailer");
    EXPECT_EQ(address.GetText(), "https://example.org/trailer");
}

TEST(ScreenOrientation, IsAppliedAndSwitched) {
    platform::World world;
    auto& o = world.CreateObject("orientation").AddComponent<ScreenOrientationController>();
    o.screenOrientation = platform::ScreenOrientation::Portrait;
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.DeviceInfo().orientation, platform::ScreenOrientation::Portrait);
    // No step follows either call, so the switch must reach the device info at once rather than on
    // the next frame.
    o.Landscape();
    EXPECT_EQ(world.DeviceInfo().orientation, platform::ScreenOrientation::LandscapeLeft);
    o.Portrait();
    EXPECT_EQ(world.DeviceInfo().orientation, platform::ScreenOrientation::Portrait);
}
