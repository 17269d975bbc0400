// Escape acts once per press, even a press released within the same frame.
#include <gtest/gtest.h>

#include "frontend/utilities/EscapeKey.h"
#include "platform/input/input_system.h"
#include "platform/scene/world.h"

// Writes the Escape control directly and counts the calls of onPressed, first for a tap within one
// frame, then for a held key and last for a disabled component.
TEST(EscapeKey, ActsOncePerPressEvenWithinOneFrame) {
    platform::World world;
    auto& input = world.AddService<platform::InputSystem>();
    int presses = 0;
    auto& key = world.CreateObject("escape").AddComponent<VYR::Frontend::EscapeKey>();
    key.onPressed = [&] { ++presses; };
    input.WriteButton(VYR::Frontend::EscapeKey::kControl, true);
    // Released before the frame runs: looking only at the button's state during the step would
    // miss this press.
    input.WriteButton(VYR::Frontend::EscapeKey::kControl, false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(presses, 1);
    input.WriteButton(VYR::Frontend::EscapeKey::kControl, true);
    world.Step(1.0f / 60.0f);
    // The second frame with the key still down must add nothing, so the count is 2 and not 3.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(presses, 2) << "held: one press";
    input.WriteButton(VYR::Frontend::EscapeKey::kControl, false);
    key.SetEnabled(false);
    input.WriteButton(VYR::Frontend::EscapeKey::kControl, true);
    EXPECT_EQ(presses, 2) << "disabled";
}
