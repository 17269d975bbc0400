// The frame-rate counter shows the run's long-run average, not the rate of the moment.
#include <gtest/gtest.h>

#include "frontend/utilities/VYR_FramePerSecond_Counter.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

TEST(FramePerSecondCounter, ShowsTheAverageSinceTheStart) {
    platform::World world;
    auto& text = world.CreateObject("fps").AddComponent<platform::ui::Text>();
    auto& counter =
        world.CreateObject("counter").AddComponent<VYR::Frontend::VYR_FramePerSecond_Counter>();
    counter.display_Text = &text;
    for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);  // ten seconds at 60
    EXPECT_EQ(text.GetText(), "FPS: " + std::to_string(counter.avgFrameRate));
    EXPECT_GE(counter.avgFrameRate, 59);
    EXPECT_LE(counter.avgFrameRate, 60);
    for (int i = 0; i < 60; ++i) world.Step(0.5f);  // thirty seconds at 2
    // About 660 frames in 40 seconds: 16, where the rate of the moment is 2.
    EXPECT_EQ(counter.avgFrameRate, 16);
    EXPECT_EQ(text.GetText(), "FPS: 16");
}
