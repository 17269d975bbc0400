// Shared fixture pieces for the core tests: a world with fighters and an event trace.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFighter.h"
#include "platform/scene/world.h"

namespace vyr_test {

/// Records the events it is told about as short strings, in order.
struct Trace {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

class CoreWorldTest : public ::testing::Test {
  protected:
    TestFighter& MakeFighter(const std::string& name) {
        auto& fighter = world.CreateObject(name).AddComponent<TestFighter>();
        fighter.SetActorName(name);
        return fighter;
    }

    platform::World world;
    Trace trace;
};

}  // namespace vyr_test
