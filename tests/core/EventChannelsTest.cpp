/*
 * Runs one set of rules against both event channels: who is called on a raise, in what order, and
 * when a listener joins or leaves. A traits type hides the difference between a raise with no
 * argument and one that carries a fighter. Listeners append their object's name to a shared list,
 * which is compared with a list built through the same traits. Registration follows the enabled
 * state of a listener, and a raise goes from the newest registration to the oldest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/events/VYR_Abs_EventSO_Listener.h"
#include "core/events/VYR_DeathEventListener.h"
#include "platform/log/log.h"

namespace vyr_test {
namespace {

using Trace = std::vector<std::string>;

// Logs its object's name, then runs an optional hook.
class RecordingEventListener : public VYR_Abs_EventSO_Listener {
  public:
    Trace* trace = nullptr;
    // Lets a test enable or disable listeners in the middle of a raise; left empty, it does
    // nothing.
    std::function<void()> onRaised;
    void OnEventRaised() override {
        trace->push_back(gameObject().Name());
        if (onRaised) onRaised();
    }
};

// As above, with the dead unit's name added, for example "B:hero", so a lost or wrong argument is
// noticed.
class RecordingDeathListener : public VYR_DeathEventListener {
  public:
    Trace* trace = nullptr;
    std::function<void()> onRaised;
    void OnEventRaised(IFighter* deadUnit) override {
        trace->push_back(gameObject().Name() + ":" + (deadUnit ? deadUnit->ActorName() : "none"));
        if (onRaised) onRaised();
    }
};

// The two channels behave alike; each traits type says how to raise one and what a call reads.
struct EventSOChannel {
    using Channel = VYR_EventSO;
    using Listener = RecordingEventListener;
    // The fighter is ignored, which lets both channels be raised through one signature.
    static void Raise(Channel& c, IFighter*) { c.Raise(); }
    static std::string Call(const std::string& listener, IFighter*) { return listener; }
};
struct DeathChannel {
    using Channel = VYR_DeathEvent;
    using Listener = RecordingDeathListener;
    static void Raise(Channel& c, IFighter* dead) { c.Raise(dead); }
    static std::string Call(const std::string& listener, IFighter* dead) {
        return listener + ":" + (dead ? dead->ActorName() : "none");
    }
};

// The base depends on the template argument, so the typed tests must reach its members through
// `this->`.
template <class Traits>
class EventChannels : public CoreWorldTest {
  protected:
    using Channel = typename Traits::Channel;
    using Listener = typename Traits::Listener;

    // Makes a listener on its own object and returns a reference to it; the world keeps the
    // object. A null channel is allowed and leaves the listener unbound.
    Listener& MakeListener(const std::string& name, std::shared_ptr<Channel> ch) {
        auto& obj = world.CreateObject(name);
        obj.SetActive(false);  // fields are authored before the object goes live
        auto& l = obj.template AddComponent<Listener>();
        l.trace = &calls;
        l.SetListenedChannel(std::move(ch));
        // Going live is what registers the listener, so the trace and the channel must be in place
        // by now.
        obj.SetActive(true);
        return l;
    }
    void Raise() { Traits::Raise(*channel, dead); }
    // Turns listener names into the entries this channel would log: "B" stays "B" for the plain
    // channel and becomes "B:hero" for the death channel.
    Trace Expect(std::initializer_list<const char*> names) {
        Trace t;
        for (const char* n : names) t.push_back(Traits::Call(n, dead));
        return t;
    }

    std::shared_ptr<Channel> channel = std::make_shared<Channel>();
    // Works as a member initialiser because the base fixture, and so the world, is built first.
    IFighter* dead = &MakeFighter("hero");
    Trace calls;
};

using ChannelKinds = ::testing::Types<EventSOChannel, DeathChannel>;
TYPED_TEST_SUITE(EventChannels, ChannelKinds);

// Registering A again adds no entry and does not move it: as the newest it would be called before
// B.
TYPED_TEST(EventChannels, RaisesLastRegisteredFirstAndKeepsOneEntryPerListener) {
    auto& a = this->MakeListener("A", this->channel);
    this->MakeListener("B", this->channel);
    this->channel->RegisterListener(&a);
    EXPECT_EQ(this->channel->ListenerCount(), 2u);
    this->Raise();
    EXPECT_EQ(this->calls, this->Expect({"B", "A"}));
}

// The first raise reaches B alone. Enabled again, A becomes the newest entry, so the second raise
// calls A before B.
TYPED_TEST(EventChannels, DisabledListenerIsUnregisteredAndReEnablingRegistersItLast) {
    auto& a = this->MakeListener("A", this->channel);
    this->MakeListener("B", this->channel);
    a.SetEnabled(false);
    EXPECT_FALSE(this->channel->IsRegistered(&a));
    this->Raise();
    a.SetEnabled(true);
    this->Raise();
    EXPECT_EQ(this->calls, this->Expect({"B", "A", "B"}));
}

TYPED_TEST(EventChannels, DestroyedListenerIsNeverCalled) {
    auto& a = this->MakeListener("A", this->channel);
    this->MakeListener("B", this->channel);
    this->world.Destroy(a.gameObject());
    this->world.Step(0.02f);
    // The destroyed listener has left the channel before any raise.
    EXPECT_EQ(this->channel->ListenerCount(), 1u);
    this->Raise();
    EXPECT_EQ(this->calls, this->Expect({"B"}));
}

TYPED_TEST(EventChannels, ListenerRegisteredByHandOnADestroyedObjectIsSkipped) {
    // Not bound to the channel, so its own OnDisable cannot unregister it: only the Ref guards.
    auto& stray = this->MakeListener("stray", nullptr);
    this->channel->RegisterListener(&stray);
    this->world.Destroy(stray.gameObject());
    this->world.Step(0.02f);
    this->Raise();
    EXPECT_TRUE(this->calls.empty());
    EXPECT_EQ(this->channel->ListenerCount(), 0u);
}

TYPED_TEST(EventChannels, ListenerDisabledDuringARaiseIsNotCalledAfterwards) {
    auto& a = this->MakeListener("A", this->channel);
    auto& b = this->MakeListener("B", this->channel);
    // B is newer and is called first, so A is switched off while its turn is still to come.
    b.onRaised = [&] { a.SetEnabled(false); };
    this->Raise();
    EXPECT_EQ(this->calls, this->Expect({"B"}));
}

// The late listener is registered and then removed, so the raise starts with A alone; joining
// halfway through does not add it to that raise.
TYPED_TEST(EventChannels, ListenerEnabledDuringARaiseWaitsForTheNextOne) {
    auto& a = this->MakeListener("A", this->channel);
    auto& late = this->MakeListener("late", this->channel);
    late.SetEnabled(false);
    a.onRaised = [&] { late.SetEnabled(true); };
    this->Raise();
    EXPECT_EQ(this->calls, this->Expect({"A"}));
}

// The old channel must drop the listener as the new one takes it, or one listener would answer to
// both.
TYPED_TEST(EventChannels, ChangingTheChannelWhileEnabledMovesTheRegistration) {
    auto& a = this->MakeListener("A", this->channel);
    auto other = std::make_shared<typename TestFixture::Channel>();
    a.SetListenedChannel(other);
    EXPECT_FALSE(this->channel->IsRegistered(&a));
    EXPECT_TRUE(other->IsRegistered(&a));
}

TYPED_TEST(EventChannels, ListenerWithoutChannelWarns) {
    // The capture must start first, because the warning comes while the listener is being made and
    // set live.
    platform::LogCapture log;
    this->MakeListener("orphan", nullptr);
    EXPECT_EQ(log.Count("orphan: no event channel to listen to"), 1);
}

}  // namespace
}  // namespace vyr_test
