/*
 * Checks when a list that announces its changes raises its add and remove events compared with the
 * change itself. Each recorded event carries the element and the list's size at that moment, so
 * one string shows both what was raised and whether the list had already changed. The last two
 * tests change the list from inside a listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utilities/VYR_ReactiveList.h"

namespace {

using VYR::Utilities::VYR_ReactiveList;

// The member order matters: the subscriptions are built from the list, so it must come first. The
// handlers capture `this`, so an instance must stay where it was made.
struct RecordedList {
    VYR_ReactiveList<std::string> list;
    std::vector<std::string> events;
    platform::Subscription onAdd = list.OnAdd().Subscribe(
        [this](std::string s) { events.push_back("+" + s + "@" + std::to_string(list.Count())); });
    platform::Subscription onRemove = list.OnRemove().Subscribe(
        [this](std::string s) { events.push_back("-" + s + "@" + std::to_string(list.Count())); });
};

TEST(ReactiveList, AddRaisesAfterAppending) {
    RecordedList r;
    r.list.Add("a");
    r.list.Add("b");
    EXPECT_EQ(r.events, (std::vector<std::string>{"+a@1", "+b@2"}));
    EXPECT_EQ(r.list.Items(), (std::vector<std::string>{"a", "b"}));
}

// The remove event comes after the removal, even when nothing was found: taking "a" from a, b, a
// gives "-a@2" and leaves b, a, while an empty list gives "-a@0".
TEST(ReactiveList, RemoveRaisesWhetherOrNotPresentAndRemovesFirstOnly) {
    struct Case {
        std::vector<std::string> start;
        std::string removed;
        bool wasPresent;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"a", "b"}, "c", false, {"a", "b"}},
        {{"a", "b", "a"}, "a", true, {"b", "a"}},
        {{}, "a", false, {}},
    };
    for (const Case& c : cases) {
        RecordedList r;
        for (const auto& s : c.start) r.list.Add(s);
        // Drops the add events of the setup.
        r.events.clear();
        EXPECT_EQ(r.list.Remove(c.removed), c.wasPresent) << c.removed;
        EXPECT_EQ(r.events, (std::vector<std::string>{"-" + c.removed + "@" +
                                                      std::to_string(c.after.size())}));
        EXPECT_EQ(r.list.Items(), c.after);
    }
}

// Each event shows size 3, so a listener can still read the whole list while it is being cleared.
TEST(ReactiveList, ClearRaisesFirstToLastWhileFullThenEmpties) {
    RecordedList r;
    for (const char* s : {"a", "b", "c"}) r.list.Add(s);
    r.events.clear();
    r.list.Clear();
    EXPECT_EQ(r.events, (std::vector<std::string>{"-a@3", "-b@3", "-c@3"}));
    EXPECT_EQ(r.list.Count(), 0u);
}

// The 7 is added while 1 is being announced. Clearing must take away only the elements it started
// with; emptying the whole list at the end would lose the 7.
TEST(ReactiveList, ElementAddedByAListenerDuringClearIsKept) {
    VYR_ReactiveList<int> list;
    list.Add(1);
    list.Add(2);
    auto sub = list.OnRemove().Subscribe([&](int v) {
        if (v == 1) list.Add(7);
    });
    list.Clear();
    EXPECT_EQ(list.Items(), (std::vector<int>{7}));
}

// The first listener removes the element before the second one runs. A reference into the list's
// storage would no longer be valid there, yet the second must still read "x".
TEST(ReactiveList, ListenerRemovingDuringAddGetsItsOwnCopy) {
    VYR_ReactiveList<std::string> list;
    std::vector<std::string> seen;
    auto first = list.OnAdd().Subscribe([&](const std::string& s) { list.Remove(s); });
    auto second = list.OnAdd().Subscribe([&](const std::string& s) { seen.push_back(s); });
    list.Add("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"x"}));
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
