// Trigger volumes: enter and exit notifications, their order, and robustness to listeners.
#include "platform/physics/physics_fixture.h"
#include "support/case_names.h"

using namespace physics_test;

namespace {

// Layer numbers as SetLayer takes them; a trigger mask needs them passed through LayerBit first.
constexpr int kVolumes = 8;
constexpr int kUnits = 9;
constexpr int kOther = 10;

// Each contact is told to both sides, and the tests compare the log line by line, so they pin the
// order as well as the content: the volume's line comes first, then the unit's.
class TriggerTest : public PhysicsTest {
  protected:
    // A sensing volume of radius 5 at `at` that sees units only.
    SphereCollider& Volume(const std::string& name, const glm::vec3& at,
                           LayerMask mask = LayerBit(kUnits)) {
        // With a Unit's radius of 0.5, contact with this sphere begins when the centres are 5.5
        // apart; the positions in the tests are chosen around that distance.
        SphereCollider& v = Sphere(name, at, 5, kVolumes, /*trigger=*/true);
        v.SetTriggerMask(mask);
        Listen(v.gameObject(), name);
        return v;
    }
    SphereCollider& Unit(const std::string& name, const glm::vec3& at, int layer = kUnits) {
        SphereCollider& u = Sphere(name, at, 0.5f, layer);
        Listen(u.gameObject(), name);
        return u;
    }
    // Only the transform changes here; the tests look for the effect in the Step that follows.
    void MoveTo(Collider& c, const glm::vec3& at) { c.transform().SetPosition(at); }
    std::vector<std::string> Step() {
        // Taking the log also empties it. Lines logged since the last take come back together with
        // those of this step, so a test that wants to see what a call reported at once must use
        // TakeLog before stepping.
        world.RunPhysicsStep();
        return TakeLog();
    }
};

}  // namespace

TEST_F(TriggerTest, EnterOnceAndLeaveOnceToBothSides) {
    Volume("V", {0, 0, 0});
    SphereCollider& u = Unit("U", {10, 0, 0});
    EXPECT_EQ(Step(), Names{});
    // The distance equals the sum of the radii, 5 + 0.5, so this fixes the boundary as inclusive:
    // spheres that just touch are in contact.
    MoveTo(u, {5.5f, 0, 0});  // touching
    EXPECT_EQ(Step(), (Names{"V enter U", "U enter V"}));
    MoveTo(u, {1, 0, 0});
    EXPECT_EQ(Step(), Names{});
    // A step in which nothing moved must add nothing; staying inside is not reported.
    EXPECT_EQ(Step(), Names{});
    // Just 0.1 beyond the sum of the radii is already outside.
    MoveTo(u, {5.6f, 0, 0});
    EXPECT_EQ(Step(), (Names{"V exit U", "U exit V"}));
    EXPECT_EQ(Step(), Names{});
}

TEST_F(TriggerTest, VolumeEnabledOverAUnitReportsItAtTheNextStep) {
    SphereCollider& v = Volume("V", {0, 0, 0});
    // Disabled before the unit exists, so the pair has no earlier contact that could explain the
    // enter further down.
    v.SetEnabled(false);
    Unit("U", {1, 0, 0});
    EXPECT_EQ(Step(), Names{});
    v.SetEnabled(true);
    EXPECT_EQ(TakeLog(), Names{});  // not at once
    EXPECT_EQ(Step(), (Names{"V enter U", "U enter V"}));
    // Same when the volume's object is activated.
    v.gameObject().SetActive(false);
    // The log was not taken after SetActive, so this covers the call and the step together: no
    // exit from either. The contact is forgotten all the same, which is why activating the object
    // reports an enter again.
    EXPECT_EQ(Step(), Names{});
    v.gameObject().SetActive(true);
    EXPECT_EQ(Step(), (Names{"V enter U", "U enter V"}));
}

TEST_F(TriggerTest, DisabledVolumeIsSilent) {
    SphereCollider& v = Volume("V", {0, 0, 0});
    SphereCollider& u = Unit("U", {1, 0, 0});
    Step();
    v.SetEnabled(false);
    EXPECT_EQ(TakeLog(), Names{});
    // If the disabled volume still held its contact, moving the unit out of reach would show up as
    // an exit here.
    MoveTo(u, {20, 0, 0});
    EXPECT_EQ(Step(), Names{});
    EXPECT_TRUE(v.Contacts().empty());
    // Turning a volume solid is as silent.
    v.SetEnabled(true);
    MoveTo(u, {1, 0, 0});
    EXPECT_EQ(Step(), (Names{"V enter U", "U enter V"}));
    // The unit is still inside at this moment, so the contact has to be dropped by the change of
    // kind and not by distance.
    v.SetIsTrigger(false);
    EXPECT_EQ(Step(), Names{});
    EXPECT_TRUE(v.Contacts().empty());
}

TEST_F(TriggerTest, LayerMasksChooseWhatAVolumeSenses) {
    Volume("V", {0, 0, 0});
    Volume("W", {2, 0, 0});  // volumes that sense units only do not see each other
    Unit("U", {1, 0, 0});
    // O is 1 from V and about 1.41 from W, well inside both, so its layer alone keeps it
    // unreported.
    SphereCollider& o = Unit("O", {1, 0, 1}, kOther);
    EXPECT_EQ(Step(), (Names{"V enter U", "U enter V", "W enter U", "U enter W"}));
    // A collider whose layer leaves the mask leaves the volume at the next step.
    o.gameObject().SetLayer(kUnits);
    EXPECT_EQ(Step(), (Names{"V enter O", "O enter V", "W enter O", "O enter W"}));
    o.gameObject().SetLayer(kOther);
    EXPECT_EQ(Step(), (Names{"V exit O", "O exit V", "W exit O", "O exit W"}));
}

// Each volume's mask takes in the other's layer, so the same overlap can be found from either
// side. It must still give one pair of lines, told from the volume created first.
TEST_F(TriggerTest, MutuallySensingVolumesHearEachContactOnce) {
    Volume("A", {0, 0, 0}, LayerBit(kVolumes));
    Volume("B", {3, 0, 0}, LayerBit(kVolumes));
    EXPECT_EQ(Step(), (Names{"A enter B", "B enter A"}));
}

TEST_F(TriggerTest, CollidersOnTheVolumesOwnObjectAreIgnored) {
    SphereCollider& v = Volume("V", {0, 0, 0});
    // The volume now lies on a layer that its own mask accepts, so the mask no longer excludes the
    // second collider; sharing the object is what must.
    v.gameObject().SetLayer(kUnits);
    v.gameObject().AddComponent<SphereCollider>();  // the unit's own body
    EXPECT_EQ(Step(), Names{});
}

TEST_F(TriggerTest, DisabledColliderLeavesAtOnce) {
    Volume("V", {0, 0, 0});
    SphereCollider& u = Unit("U", {1, 0, 0});
    Step();
    u.SetEnabled(false);
    // Read before any step: the exit is delivered inside SetEnabled(false). Enabling is different,
    // as the enter waits for the next step.
    EXPECT_EQ(TakeLog(), (Names{"V exit U", "U exit V"}));
    EXPECT_EQ(Step(), Names{});
    u.SetEnabled(true);
    EXPECT_EQ(Step(), (Names{"V enter U", "U enter V"}));
    // A deactivated object no longer hears, but its volumes do.
    u.gameObject().SetActive(false);
    // Deactivating the object also turns off the Recorder on it, so U's half of the exit is
    // missing. Disabling just the collider above left the Recorder running.
    EXPECT_EQ(TakeLog(), Names{"V exit U"});
}

TEST_F(TriggerTest, DestroyedColliderLeavesEveryVolume) {
    Volume("V", {0, 0, 0});
    Volume("W", {1, 0, 0});
    SphereCollider& u = Unit("U", {0.5f, 0, 0});
    Step();
    // A Ref can still be tested once the collider is gone, when using `u` would be invalid.
    const Ref<Collider> ref(&u);
    world.Destroy(u.gameObject());
    EXPECT_EQ(TakeLog(), Names{});  // destruction waits for the end of the step
    // The frame carries out the pending destruction. U's Recorder goes with its object, so the
    // volumes alone report the exit.
    world.RunFrame(0.01f);
    EXPECT_EQ(TakeLog(), (Names{"V exit U", "W exit U"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Step(), Names{});
    // Destroying the collider component alone does the same.
    SphereCollider& t = Unit("T", {0.5f, 0, 0});
    Step();
    // The cast makes this a call about the component, not its object. The object and its Recorder
    // live on, so T hears its own exits this time.
    world.Destroy(static_cast<Component&>(t));
    world.RunFrame(0.01f);
    EXPECT_EQ(TakeLog(), (Names{"V exit T", "T exit V", "W exit T", "T exit W"}));
}

TEST_F(TriggerTest, ExitsGoFirstThenEntersByVolumeThenColliderId) {
    SphereCollider& v1 = Volume("V1", {0, 0, 0});
    Volume("V2", {20, 0, 0});
    SphereCollider& u1 = Unit("U1", {20, 0, 0});
    SphereCollider& u2 = Unit("U2", {40, 0, 0});
    SphereCollider& u3 = Unit("U3", {40, 0, 0});
    // U2 and U3 wait 20 away from V2, out of reach of both volumes, so they arrive as new contacts
    // in the next step.
    EXPECT_EQ(Step(), (Names{"V2 enter U1", "U1 enter V2"}));
    // U1 moves from V2 into V1; U3 and U2 arrive in V1 (ids in creation order, whatever the
    // order they moved in).
    MoveTo(u3, {1, 0, 0});
    MoveTo(u2, {-1, 0, 0});
    MoveTo(u1, {0, 0, 1});
    // V2 was created after V1, yet its exit comes before V1's enters: exits of all volumes are
    // sent first, and ordering by volume applies within each group.
    EXPECT_EQ(Step(), (Names{"V2 exit U1", "U1 exit V2", "V1 enter U1", "U1 enter V1",
                             "V1 enter U2", "U2 enter V1", "V1 enter U3", "U3 enter V1"}));
    // Exits caused by disabling a collider go out in volume id order.
    MoveTo(v1, {20, 0, 0});
    MoveTo(u1, {20, 0, 0});
    // This step puts U1 inside both volumes and leaves U2 and U3 behind. Its notifications are
    // setup only and are thrown away.
    world.RunPhysicsStep();
    TakeLog();
    u1.SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Names{"V1 exit U1", "U1 exit V1", "V2 exit U1", "U1 exit V2"}));
}

TEST_F(TriggerTest, DisabledListenersHearNothing) {
    SphereCollider& v = Volume("V", {0, 0, 0});
    // The listener is switched off, not the collider, so V keeps sensing and U still hears of the
    // contact.
    v.GetComponent<Recorder>()->SetEnabled(false);
    Unit("U", {1, 0, 0});
    EXPECT_EQ(Step(), Names{"U enter V"});
}

TEST_F(TriggerTest, BoxVolumeUsesItsOrientation) {
    // A 10 x 2 x 1 hitbox turned to lie along z.
    BoxCollider& box = Box("Hitbox", {0, 0, 0}, {10, 2, 1}, YawRotation(90), kVolumes);
    box.SetIsTrigger(true);
    box.SetTriggerMask(LayerBit(kUnits));
    Listen(box.gameObject(), "Hitbox");
    // The unit's near side is at x = 3.5. That is inside the box's length of 10 if the turn is
    // ignored, but far outside the 1 that remains along x after it.
    SphereCollider& u = Unit("U", {4, 0, 0});  // on the unturned box's axis: outside
    EXPECT_EQ(Step(), Names{});
    MoveTo(u, {0, 0, 4});
    EXPECT_EQ(Step(), (Names{"Hitbox enter U", "U enter Hitbox"}));
}

// The mover is the volume here and the unit stands still. No mask is set, so the default one must
// accept units. Contact needs a distance of 0.25 + 0.5 = 0.75: at i = 8 the projectile is at 2.0,
// still 1.0 away, and at i = 9 it is at 2.25 and just touches. Multiples of 0.25 are exact in a
// float, so rounding cannot shift the step.
TEST_F(TriggerTest, MovingVolumeTouchesSolid) {
    SphereCollider& projectile = Sphere("P", {0, 0, 0}, 0.25f, kVolumes, true);
    Listen(projectile.gameObject(), "P");
    Unit("U", {3, 0, 0});
    for (int i = 0; i < 10; ++i) {
        MoveTo(projectile, {0.25f * i, 0, 0});
        const Names got = Step();
        EXPECT_EQ(got, i == 9 ? (Names{"P enter U", "U enter P"}) : Names{}) << i;
    }
}

// --- listeners that change the world while being told

TEST_F(TriggerTest, ListenerDestroyingTheEnteringUnit) {
    // The Recorder calls the hook while the notification is being delivered, so the world changes
    // in the middle of the step.
    Volume("V", {0, 0, 0}).GetComponent<Recorder>()->hook = [&](Collider& other, bool enter) {
        if (enter) world.Destroy(other.gameObject());
    };
    Unit("U1", {1, 0, 0});
    Unit("U2", {2, 0, 0});
    // Destroy is deferred, so both enters are told in full. The units then go before the step
    // returns, taking their listeners along, which leaves V's half of each exit.
    EXPECT_EQ(Step(), (Names{"V enter U1", "U1 enter V", "V enter U2", "U2 enter V", "V exit U1",
                             "V exit U2"}));
    EXPECT_EQ(world.Find("U1"), nullptr);
    EXPECT_EQ(Step(), Names{});
}

// The step's contacts are all found before the first call: a listener that moves colliders
// changes nothing of this step's calls or their order; the moves are seen at the next step.
TEST_F(TriggerTest, ListenerMovingCollidersIsSeenAtTheNextStep) {
    Volume("V1", {0, 0, 0}).GetComponent<Recorder>()->hook = [&](Collider& other, bool enter) {
        if (!enter || other.gameObject().Name() != "U1") return;
        MoveTo(*world.Find("U2")->GetComponent<SphereCollider>(), {40, 0, 0});
        MoveTo(*world.Find("U3")->GetComponent<SphereCollider>(), {1, 0, 1});
        MoveTo(*world.Find("V2")->GetComponent<SphereCollider>(), {40, 0, 0});
    };
    Volume("V2", {20, 0, 0});
    Unit("U1", {1, 0, 0});
    Unit("U2", {2, 0, 0});
    Unit("U3", {20, 0, 0});
    EXPECT_EQ(Step(), (Names{"V1 enter U1", "U1 enter V1", "V1 enter U2", "U2 enter V1",
                             "V2 enter U3", "U3 enter V2"}));
    EXPECT_EQ(Step(), (Names{"V1 exit U2", "U2 exit V1", "V2 exit U3", "U3 exit V2", "V1 enter U3",
                             "U3 enter V1", "V2 enter U2", "U2 enter V2"}));
    EXPECT_EQ(Step(), Names{});
}

TEST_F(TriggerTest, ListenerDisablingAnAnnouncedUnit) {
    // The hook runs after V's own line is logged and before the other side is told, which is why
    // U1's exits land between the two halves of U2's enter.
    Volume("V", {0, 0, 0}).GetComponent<Recorder>()->hook = [&](Collider& other, bool enter) {
        if (enter && other.gameObject().Name() == "U2")
            world.Find("U1")->GetComponent<SphereCollider>()->SetEnabled(false);
    };
    Unit("U1", {1, 0, 0});
    Unit("U2", {2, 0, 0});
    // U1 entered first, so it leaves at once, in the middle of U2's enter.
    EXPECT_EQ(Step(), (Names{"V enter U1", "U1 enter V", "V enter U2", "V exit U1", "U1 exit V",
                             "U2 enter V"}));
}

// U2 overlaps V in this step as well, but its turn has not come when it is disabled. A pending
// enter has to be checked again before it is sent.
TEST_F(TriggerTest, ListenerDisablingALaterUnitSuppressesItsEnter) {
    Volume("V", {0, 0, 0}).GetComponent<Recorder>()->hook = [&](Collider& other, bool enter) {
        if (enter && other.gameObject().Name() == "U1")
            world.Find("U2")->GetComponent<SphereCollider>()->SetEnabled(false);
    };
    Unit("U1", {1, 0, 0});
    Unit("U2", {2, 0, 0});
    EXPECT_EQ(Step(), (Names{"V enter U1", "U1 enter V"}));  // U2 never entered, so never leaves
    EXPECT_EQ(Step(), Names{});
}

TEST_F(TriggerTest, ListenerDisablingItsVolumeSilencesTheRest) {
    SphereCollider& v = Volume("V", {0, 0, 0});
    v.GetComponent<Recorder>()->hook = [&](Collider&, bool enter) {
        if (enter) v.SetEnabled(false);
    };
    Unit("U1", {1, 0, 0});
    Unit("U2", {2, 0, 0});
    // The contact being told is finished on both sides even though V is already off; U2's enter is
    // dropped, and no exit follows for U1.
    EXPECT_EQ(Step(), (Names{"V enter U1", "U1 enter V"}));
    EXPECT_TRUE(v.Contacts().empty());
}

TEST_F(TriggerTest, ListenerDestroyingTheVolumeObject) {
    SphereCollider& v = Volume("V", {0, 0, 0});
    // Destruction is deferred, so V still hears U2 and the hook asks for the same object to be
    // destroyed a second time; the repeat must do no harm.
    v.GetComponent<Recorder>()->hook = [&](Collider&, bool enter) {
        if (enter) world.Destroy(v.gameObject());
    };
    Unit("U1", {1, 0, 0});
    Unit("U2", {2, 0, 0});
    EXPECT_EQ(Step(), (Names{"V enter U1", "U1 enter V", "V enter U2", "U2 enter V"}));
    // The units are not told that the destroyed volume has let go of them.
    EXPECT_EQ(Step(), Names{});
    // Just the two units' colliders remain registered.
    EXPECT_EQ(physics.ColliderCount(), 2u);
}

namespace {
// Six sensing volumes in a row along +x, 8 units apart, each recording into `events`.
void AddVolumeRow(World& w, std::vector<std::string>& events) {
    // With radius 4 and centres 8 apart, neighbours meet without a gap: the row covers x from -4
    // to 44, and movers placed between -5 and 45 can also fall just outside it.
    for (int i = 0; i < 6; ++i) {
        GameObject& o = w.CreateObject("V" + std::to_string(i));
        o.transform().SetPosition({i * 8.0f, 0, 0});
        o.SetLayer(kVolumes);
        auto& s = o.AddComponent<SphereCollider>();
        s.SetRadius(4);
        s.SetIsTrigger(true);
        s.SetTriggerMask(LayerBit(kUnits));
        o.AddComponent<Recorder>(events, o.Name());
    }
}

}  // namespace

TEST_F(TriggerTest, SameRunsGiveTheSameNotifications) {
    auto run = [] {
        // Declared before the world so that it outlives it: the recorders still write here while
        // the world is torn down.
        std::vector<std::string> events;
        World w;
        PhysicsWorld::Of(w);
        // Plain pointers are enough because no mover is destroyed during a run.
        std::vector<Collider*> movers;
        AddVolumeRow(w, events);
        for (int i = 0; i < 30; ++i) {
            GameObject& o = w.CreateObject("U" + std::to_string(i));
            o.SetLayer(kUnits);
            movers.push_back(&o.AddComponent<CapsuleCollider>());
        }
        for (int step = 0; step < 200; ++step) {
            // Positions come from the world's own generator. Values in braces are evaluated left
            // to right, so x is drawn before z in each run.
            for (Collider* m : movers)
                m->transform().SetPosition(
                    {w.Rng().Range(-5.0f, 45.0f), 0, w.Rng().Range(-5.0f, 5.0f)});
            w.RunPhysicsStep();
        }
        std::vector<std::string> during(events.begin(), events.end());
        return during;  // copied before the world's teardown adds its exits
    };
    const auto first = run();
    // Without this, two runs that reported nothing would count as equal.
    EXPECT_GT(first.size(), 500u);
    EXPECT_EQ(first, run());
}

// Two identical worlds alive side by side (no collider shares an address with its twin), stepped
// in turn: notifications and query results must match at every step, through colliders being
// disabled, re-enabled and destroyed.
TEST_F(TriggerTest, TwinWorldsAgreeAtEveryStep) {
    // Member order matters: `movers` is destroyed first, then the world, and `events` last, as the
    // recorders write to it.
    struct Twin {
        std::vector<std::string> events;
        World w;
        std::vector<Ref<Collider>> movers;
        Twin() {
            PhysicsWorld::Of(w);
            AddVolumeRow(w, events);
            for (int i = 0; i < 30; ++i) {
                GameObject& o = w.CreateObject("U" + std::to_string(i));
                o.SetLayer(kUnits);
                o.AddComponent<Recorder>(events, o.Name());
                // Odd numbers get boxes and even ones capsules; the cast gives both branches the
                // same pointer type.
                movers.emplace_back(i % 2 ? static_cast<Collider*>(&o.AddComponent<BoxCollider>())
                                          : &o.AddComponent<CapsuleCollider>());
            }
        }
        Names Step(int step) {
            for (const Ref<Collider>& m : movers)
                if (m)
                    m->transform().SetPosition(
                        {w.Rng().Range(-5.0f, 45.0f), 0, w.Rng().Range(-5.0f, 5.0f)});
            // A mover disabled in one step is enabled again six steps later: step 20 disables
            // mover 20, and step 26 finds it again as (26 - 6) % 30. Step 9 is the first to
            // enable, so the index is never negative.
            if (step % 17 == 3 && movers[step % 30]) movers[step % 30]->SetEnabled(false);
            if (step % 17 == 9 && movers[(step - 6) % 30])
                movers[(step - 6) % 30]->SetEnabled(true);
            if (step == 120) w.Destroy(movers[11]->gameObject());
            w.RunPhysicsStep();
            Names out;
            // The swap leaves `events` empty for the next step while the recorders go on writing
            // to the same vector.
            out.swap(events);
            std::vector<Collider*> found;
            // Results are added in the order the query returned them, so a differing order fails
            // as well as a differing set.
            PhysicsWorld::Of(w).OverlapSphere({20, 0, 0}, 9, LayerBit(kUnits), found);
            for (Collider* c : found) out.push_back("overlap " + c->gameObject().Name());
            std::vector<RaycastHit> hits;
            // The cast runs from x = -10 to 50, past both ends of the row.
            PhysicsWorld::Of(w).SphereCastAll({-10, 0, 0}, 1, {1, 0, 0}, 60, kAllLayers, hits);
            for (const RaycastHit& h : hits)
                out.push_back("cast " + h.collider->gameObject().Name());
            return out;
        }
    };
    Twin a, b;
    std::size_t total = 0;
    for (int step = 0; step < 200; ++step) {
        const Names got = a.Step(step);
        // ASSERT stops at the first step that differs; once the worlds have parted, later
        // mismatches would say nothing new.
        ASSERT_EQ(got, b.Step(step)) << "step " << step;
        total += got.size();
    }
    EXPECT_GT(total, 2000u);
}

namespace {

// Volumes piled on one spot over a body: a homing projectile that has reached its target's
// centre, many times over.
struct PileCase {
    const char* name;
    bool sensesVolumes;
    std::size_t contactsEach;  ///< what each volume holds
    std::uint64_t testsPerStep;
};
using vyr_test::PrintTo;

constexpr int kPile = 6;

class PileOfVolumes : public PhysicsTest, public ::testing::WithParamInterface<PileCase> {};

}  // namespace

TEST_P(PileOfVolumes, EachVolumeTestsOnlyWhatItCanSense) {
    Sphere("Body", {0, 0, 0}, 0.5f);
    std::vector<SphereCollider*> pile;
    for (int i = 0; i < kPile; ++i) {
        SphereCollider& v = Sphere("V" + std::to_string(i), {0, 0, 0}, 0.2f, 0, true);
        v.SetSensesVolumes(GetParam().sensesVolumes);
        pile.push_back(&v);
    }
    world.RunPhysicsStep();
    for (const SphereCollider* v : pile)
        EXPECT_EQ(v->Contacts().size(), GetParam().contactsEach) << v->gameObject().Name();
    // Standing still, the pile costs the same each step: no more than one test per pair it
    // can sense.
    for (int step = 0; step < 3; ++step) {
        const std::uint64_t before = physics.VolumePairTests();
        world.RunPhysicsStep();
        EXPECT_EQ(physics.VolumePairTests() - before, GetParam().testsPerStep) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, PileOfVolumes,
    ::testing::Values(
        // Every volume tests the body and the other five.
        PileCase{"SensingVolumes", true, kPile, kPile* kPile},
        // Each tests the body alone: the pile grows linearly, not with its square.
        PileCase{"SensingBodiesOnly", false, 1, kPile}),
    vyr_test::CaseName<PileCase>);

TEST_F(TriggerTest, AVolumeSensingBodiesOnlyStillHearsAVolumeThatSensesIt) {
    Volume("Sight", {0, 0, 0}, kAllLayers);
    SphereCollider& shot = Sphere("Shot", {20, 0, 0}, 0.2f, kUnits, true);
    shot.SetSensesVolumes(false);
    Listen(shot.gameObject(), "Shot");
    EXPECT_EQ(Step(), Names{});
    MoveTo(shot, {1, 0, 0});
    EXPECT_EQ(Step(), (Names{"Sight enter Shot", "Shot enter Sight"}));
    EXPECT_EQ(shot.Contacts().size(), 0u) << "its own set holds no volume";
    MoveTo(shot, {20, 0, 0});
    EXPECT_EQ(Step(), (Names{"Sight exit Shot", "Shot exit Sight"}));
}
