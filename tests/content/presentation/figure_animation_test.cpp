// The heroes' figures show their animators: each cast has a pose of its own (a player tells an
// enemy's cast from its figure), poses ease in and out, "DEAD" holds until "RESPAWN", "SPEED"
// blends the run in, and queen mode's glow follows "QUEEN_MODE_FLOAT".
#include "content/presentation/figure_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/presentation/hero_figure.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using VYR::Content::FigureAnimation;

// Run advances the world in frames of this length, so Run(kFrame) is a single frame and Run(0.3)
// about 18.
constexpr float kFrame = 1.0f / 60.0f;

// Dress puts a new hero in the world and points hero and animator at it; Placement then reads that
// figure. Poses are compared as lists of numbers, so Dress has to come first in each test.
class FigureAnimationTest : public ::testing::Test {
  protected:
    // Can be called again in the same test: earlier heroes stay in the world, but the members now
    // refer to the new one.
    FigureAnimation& Dress(::Heroes kind) {
        hero = &world.CreateObject("hero");
        hero->AddComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
        VYR::Content::UnitLook look;
        look.team = ::Team::HELL;
        VYR::Content::AddHeroFigure(*hero, kind, look);
        animator = hero->GetComponent<platform::Animator>();
        return *hero->GetComponent<FigureAnimation>();
    }
    /// Every part's place, hero-local, in one list.
    std::vector<float> Placement() const {
        // Seven numbers per part, three for the position and four for the rotation, in the order
        // of the children. Two lists can be compared only if they come from figures with the same
        // parts.
        std::vector<float> out;
        for (const platform::Transform* part : hero->transform().Find("Figure")->Children()) {
            const glm::vec3 p = part->LocalPosition();
            const glm::quat r = part->LocalRotation();
            out.insert(out.end(), {p.x, p.y, p.z, r.w, r.x, r.y, r.z});
        }
        return out;
    }
    // The sum of all differences, so many small movements count as much as one large one. It has
    // no unit; the tests use it against a limit or against another distance.
    static float Distance(const std::vector<float>& a, const std::vector<float>& b) {
        float d = 0.0f;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) d += std::abs(a[i] - b[i]);
        return d;
    }
    void Run(double seconds) { world.Advance(seconds, kFrame); }

    platform::World world;
    platform::GameObject* hero = nullptr;
    platform::Animator* animator = nullptr;
};

// One hero and the triggers whose poses must all differ from each other.
struct KitCase {
    const char* name;
    ::Heroes hero;
    /// The triggers of its casts; "QUEEN:" before one casts it in queen mode.
    std::vector<std::string> casts;
};
using vyr_test::PrintTo;

class CastPosesTest : public FigureAnimationTest, public ::testing::WithParamInterface<KitCase> {};

TEST_P(CastPosesTest, EveryCastHasAPoseOfItsOwn) {
    std::vector<std::vector<float>> poses;
    for (const std::string& cast : GetParam().casts) {
        // A new figure for each cast, so no pose or queen mode from the cast before is mixed into
        // this one.
        Dress(GetParam().hero);
        const std::vector<float> rest = Placement();
        std::string trigger = cast;
        if (trigger.starts_with("QUEEN:")) {
            animator->SetBool("QUEEN_MODE", true);
            // Cuts off the six characters of "QUEEN:", so "QUEEN:ABILITY_1" sets the trigger
            // ABILITY_1 with the bool already on.
            trigger = trigger.substr(6);
        }
        animator->SetTrigger(trigger);
        Run(0.3);
        const std::vector<float> pose = Placement();
        EXPECT_GT(Distance(pose, rest), 0.3f) << cast << " moves the figure";
        // Compares with each earlier pose, so by the end every pair has been tested: 21 pairs for
        // 7 casts. One pose is stored per cast, so index i also names the cast it looks like.
        for (std::size_t i = 0; i < poses.size(); ++i)
            EXPECT_GT(Distance(pose, poses[i]), 0.3f)
                << cast << " looks like " << GetParam().casts[i];
        poses.push_back(pose);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, CastPosesTest,
    ::testing::Values(KitCase{"Adae",
                              ::Heroes::Adae,
                              {"ABILITY_1", "ABILITY_2", "ABILITY_2_SUB_1", "ABILITY_2_SUB_2",
                               "ABILITY_3", "RECALL", "DEAD"}},
                      KitCase{"Jelina",
                              ::Heroes::Jelina,
                              {"ABILITY_1", "ABILITY_1_SUB_1", "ABILITY_2", "ABILITY_3",
                               "QUEEN:ABILITY_1", "QUEEN:ABILITY_2", "RECALL", "DEAD"}}),
    CaseName<KitCase>);

TEST_F(FigureAnimationTest, APoseEasesInAndOutInsteadOfSnapping) {
    FigureAnimation& animation = Dress(::Heroes::Adae);
    Run(kFrame);
    const std::vector<float> rest = Placement();
    animator->SetTrigger("ABILITY_1");
    Run(kFrame);
    const std::vector<float> firstFrame = Placement();
    // Well past the easing, so this is the full pose the other distances are measured against.
    Run(0.5);
    const std::vector<float> held = Placement();
    EXPECT_EQ(animation.CurrentClip(), "ABILITY_1");
    EXPECT_GT(Distance(firstFrame, rest), 0.0f);
    // With a full distance of 2.0 the first frame may cover less than 1.2: it has to move, but not
    // jump.
    EXPECT_LT(Distance(firstFrame, rest), 0.6f * Distance(held, rest)) << "not there at once";
    Run(0.5);
    EXPECT_LT(Distance(Placement(), held), 0.01f) << "held until the cast ends";
    animator->SetTrigger("DISENGAGE");
    Run(kFrame);
    EXPECT_EQ(animation.CurrentClip(), "");
    // The same the other way round: the clip is already gone after one frame, yet more than 30 %
    // of the pose must still be visible.
    EXPECT_GT(Distance(Placement(), rest), 0.3f * Distance(held, rest)) << "not back at once";
    Run(0.8);
    EXPECT_LT(Distance(Placement(), rest), 0.01f * Distance(held, rest)) << "back at rest";
}

TEST_F(FigureAnimationTest, DeadHoldsThroughDisengageUntilRespawn) {
    FigureAnimation& animation = Dress(::Heroes::Jelina);
    animator->SetTrigger("DEAD");
    Run(0.5);
    // DISENGAGE ends a cast's pose in the test above; here it must change nothing, even after a
    // full second.
    animator->SetTrigger("DISENGAGE");
    Run(1.0);
    EXPECT_EQ(animation.CurrentClip(), "DEAD");
    animator->SetTrigger("RESPAWN");
    Run(kFrame);
    EXPECT_EQ(animation.CurrentClip(), "");
}

TEST_F(FigureAnimationTest, TheRunIsBlendedInBySpeed) {
    Dress(::Heroes::Adae);
    Run(0.2);
    const std::vector<float> rest = Placement();
    Run(0.5);
    EXPECT_LT(Distance(Placement(), rest), 1e-4f) << "standing still";
    float stride = 0.0f;
    // The speeds must rise, because each stride is compared with the one before; the first only
    // has to be wider than standing still.
    for (float speed : {0.3f, 1.0f}) {
        animator->SetFloat("SPEED", speed);
        float widest = 0.0f;
        // Takes the widest moment of 90 frames, or 1.5 seconds. The legs swing, so a single frame
        // could catch them close to rest.
        for (int i = 0; i < 90; ++i) {
            Run(kFrame);
            widest = std::max(widest, Distance(Placement(), rest));
        }
        EXPECT_GT(widest, stride) << "a wider stride at " << speed;
        stride = widest;
    }
}

TEST_F(FigureAnimationTest, QueenModesGlowFollowsItsFloatWhileTheBoolIsSet) {
    FigureAnimation& animation = Dress(::Heroes::Jelina);
    const auto* aura =
        hero->transform().Find("QueenAura")->gameObject().GetComponent<platform::MeshRenderer>();
    Run(0.2);
    EXPECT_FALSE(aura->Enabled());
    // The float is set on its own first, to show that it does not light the aura without the bool.
    animator->SetFloat("QUEEN_MODE_FLOAT", 1.0f);
    Run(0.5);
    EXPECT_FALSE(aura->Enabled()) << "no glow before the bool";
    animator->SetBool("QUEEN_MODE", true);
    Run(kFrame);
    EXPECT_LT(animation.Glow(), 0.5f) << "eased in";
    Run(1.0);
    EXPECT_NEAR(animation.Glow(), 1.0f, 0.01f);
    EXPECT_TRUE(aura->Enabled());
    const float bright = aura->opacity;
    // Lowers the float while the bool stays on: the glow has to follow it down to 0.4 and not just
    // switch between on and off.
    animator->SetFloat("QUEEN_MODE_FLOAT", 0.4f);  // the switch-off's countdown
    Run(1.0);
    EXPECT_NEAR(animation.Glow(), 0.4f, 0.01f);
    EXPECT_LT(aura->opacity, bright);
    animator->SetBool("QUEEN_MODE", false);
    // The glow needs time to fade, so the aura is expected to be off only after this wait.
    Run(1.5);
    EXPECT_FALSE(aura->Enabled());
}

}  // namespace
}  // namespace vyr_test
