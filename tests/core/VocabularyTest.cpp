/*
 * Pins the numeric values, names and type relations that the game's shared vocabulary promises.
 * The static_asserts stop the build when a stored value or constant changes, instead of failing a
 * run. The runtime tests walk the enum name tables in both directions, convert lanes by name,
 * share one damage record between several holders, and reach one actor through several interfaces
 * before destroying it to see the references go empty.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "CoreTestSupport.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "core/constants/VYR_GameplayConstants.h"
#include "core/interfaces/Interfaces.h"
#include "core/types/EnumNames.h"

namespace vyr_test {
namespace {

// Stored values are part of the data format: pin them.
static_assert(std::is_same_v<std::underlying_type_t<Team>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<VYR::Tower::TowerLane>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<VYR::Tower::TowerPosition>, std::int32_t>);
// With implicit numbering, a position inserted before Nexus would move it off 3 and fail the build
// here.
static_assert(static_cast<int>(VYR::Tower::TowerPosition::T1) == 0 &&
              static_cast<int>(VYR::Tower::TowerPosition::T3) == 2 &&
              static_cast<int>(VYR::Tower::TowerPosition::Nexus) == 3);
static_assert(static_cast<int>(Team::HELL) == 2 &&
              static_cast<int>(VYR_ETargetDescription::Hero) == 3);
static_assert(static_cast<int>(EDamageType::TRUE) == 2 &&
              static_cast<int>(EAIState::RETURNINGTOLANE) == 3);
static_assert(static_cast<int>(ECrowdControlType::SNARE) == 2 &&
              static_cast<int>(Heroes::Jelina) == 1);
// MapArea values compare with plain integers without a cast, so turning the type into a scoped
// enum would break this line as well.
static_assert(MapArea::Bush == 6 && MapArea::Road == 10 && MapArea::HellBaseArea == 13);
static_assert(VYR::VYR_GameplayConstants::AssistValidityTime == 10);
static_assert(VYR::VYR_AnimationsConstants::Int_ComboCount == "COMBOCOUNT");

// Every interface a hero implements composes into one class without conflicts; the names two
// interfaces share (ITargettable::Position, IMovable::Position) take a single override.
struct HeroShape : IHeroFighter,
                   ICombatState,
                   IScorer,
                   INavigationUser,
                   IPlayerControllable,
                   IMovable,
                   ILevelGainer,
                   IExperienceGainer,
                   IGoldUser,
                   IAbilityRessourceUser,
                   IAbilityUser,
                   IHeroAI,
                   ILaneNPC {
    glm::vec2 Position() const override { return {}; }
};
// Only Position is overridden, so the other pure functions keep the struct abstract; it is never
// created, and defining it is the whole check.
static_assert(std::is_abstract_v<HeroShape>);

// Runs over the table of E itself, so a new entry is covered without a change here. Because both
// lookups must agree for each entry, two entries sharing a value or a name would fail.
template <class E>
void ExpectNamesRoundTrip() {
    for (const auto& [value, name] : VYR::EnumNames<E>::entries) {
        EXPECT_EQ(VYR::ToString(value), name);
        EXPECT_EQ(VYR::ParseEnum<E>(name), value) << name;
    }
    EXPECT_EQ(VYR::ParseEnum<E>("not a name"), std::nullopt);
    // 99 stands for a value with no entry in the table, which must give an empty string.
    EXPECT_EQ(VYR::ToString(static_cast<E>(99)), "");
}

TEST(Vocabulary, EnumeratorNamesRoundTrip) {
    ExpectNamesRoundTrip<Team>();
    ExpectNamesRoundTrip<VYR_ETargetDescription>();
    ExpectNamesRoundTrip<EDamageType>();
    ExpectNamesRoundTrip<EDamageSourceType>();
    ExpectNamesRoundTrip<ECrowdControlType>();
    ExpectNamesRoundTrip<EAIState>();
    ExpectNamesRoundTrip<AILane>();
    ExpectNamesRoundTrip<Heroes>();
    ExpectNamesRoundTrip<VYR::Tower::TowerLane>();
    ExpectNamesRoundTrip<VYR::Tower::TowerPosition>();
    EXPECT_EQ(VYR::ParseEnum<Team>("heaven"), std::nullopt);  // names are exact
}

TEST(Vocabulary, AILaneConvertsToTowerLaneByName) {
    using VYR::Tower::TowerLane;
    // Names are compared, not numbers, so the two enums are free to number their lanes
    // differently.
    for (AILane lane : {AILane::Top, AILane::Mid, AILane::Bot})
        EXPECT_EQ(VYR::ToString(VYR::Tower::ToTowerLane(lane)), VYR::ToString(lane));
    // A lane outside the enum becomes None instead of being carried over as the number 7.
    EXPECT_EQ(VYR::Tower::ToTowerLane(static_cast<AILane>(7)), TowerLane::None);
}

TEST(Vocabulary, DamageIntIsSharedReadOnly) {
    DamageIntPtr hit = MakeDamageInt(-12, EDamageType::MAGICAL);
    DamageIntList taken{hit, hit};
    // The record is const for its holders, so none of them can change a hit the others still read.
    static_assert(std::is_const_v<DamageIntPtr::element_type>);
    EXPECT_EQ(taken[1]->Damage(), -12);
    EXPECT_EQ(taken[1]->DamageType(), EDamageType::MAGICAL);
    // The local pointer and its two copies in the list make 3 owners of one record.
    EXPECT_EQ(hit.use_count(), 3);
}

TEST_F(CoreWorldTest, ActorIsReachableThroughEveryInterfaceAndRefsCompareByIdentity) {
    TestFighter& unit = MakeFighter("unit");
    platform::GameObject& obj = unit.gameObject();
    ITargettable* targettable = obj.GetComponent<ITargettable>();
    IKillable* killable = obj.GetComponent<IKillable>();
    ASSERT_NE(targettable, nullptr);
    ASSERT_NE(killable, nullptr);
    platform::Ref<ITargettable> a(targettable);
    platform::Ref<IKillable> b(killable);
    // The two refs hold pointers of different interface types, so equality has to come from the
    // actor behind them.
    EXPECT_TRUE(a == b);
    EXPECT_EQ(obj.GetComponent<ILaneNPC>(), static_cast<ILaneNPC*>(&unit));

    auto entry =
        std::make_shared<TimedFighter>(&unit, VYR::VYR_GameplayConstants::AssistValidityTime);
    world.Destroy(obj);
    // The step gives the world a frame to finish the destruction before the refs are read.
    world.Step(0.02f);
    EXPECT_FALSE(a);
    // The entry outlives the unit: its reference reads null while the timer keeps its starting
    // value of 10.
    EXPECT_EQ(entry->Fighter.Get(), nullptr);
    EXPECT_EQ(entry->Timer, 10);
}

}  // namespace
}  // namespace vyr_test
