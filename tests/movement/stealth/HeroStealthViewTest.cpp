// A hero in a bush: stealthed by its navigation area, faded for its own side, gone for the other.
#include <gtest/gtest.h>

#include <optional>

#include "core/types/MapArea.h"
#include "movement/MovementTestScene.h"
#include "movement/stealth/VYR_HeroStealth_View.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;
using namespace movement_test;
using VYR::Views::Stealth::VYR_HeroStealth_View;

// One row for each kind of onlooker. The hero under test plays for HELL, so a HELL viewer is on
// its own side and a HEAVEN viewer is the enemy. With no viewer side set, the row expects the same
// picture as for the hero's own side.
struct ViewerCase {
    const char* name;
    std::optional<::Team> viewer;
    float inBush;  // the meshes' opacity while in the bush
    bool iconShown;
    bool ringShown;
};

class HeroStealthViewTest : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(HeroStealthViewTest, BushFadesOrHidesTheHeroAndLeavingRestoresIt) {
    const ViewerCase& c = GetParam();
    MovementScene s;
    // Both pointers are filled inside the callback, which captures them by reference. That works
    // because MakeHero instantiates the template before it returns, while these locals are still
    // alive.
    platform::GameObject* icon = nullptr;
    VYR_HeroStealth_View* view = nullptr;
    VYR_Hero_Actor& hero =
        s.MakeHero(HeroOptions(::Team::HELL, true, {}, [&](platform::GameObject& object) {
            object.AddComponent<platform::MeshRenderer>(platform::PrimitiveShape::Capsule);
            // The order in which the children are created matters: Head becomes child 0, Ring
            // child 1 and StealthIcon child 2, and the ring is looked up by index further down.
            s.world.CreateObject("Head", &object.transform())
                .AddComponent<platform::MeshRenderer>(platform::PrimitiveShape::Sphere);
            s.world.CreateObject("Ring", &object.transform())
                .AddComponent<platform::SpriteRenderer>("ring", glm::vec4(1.0f), glm::vec2(1.0f));
            icon = &s.world.CreateObject("StealthIcon", &object.transform());
            icon->AddComponent<platform::SpriteRenderer>("circle", glm::vec4(1.0f),
                                                         glm::vec2(1.0f));
            // The view goes on last, once the renderers exist, and gets its icon and viewer side
            // here because MakeHero runs the first frame, and with it the set-up, right after this
            // callback.
            view = &object.AddComponent<VYR_HeroStealth_View>();
            view->_stealthIcon = platform::Ref<platform::GameObject>(icon);
            view->ViewerSide = c.viewer;
        }));
    auto* ring = hero.gameObject()
                     .transform()
                     .Children()[1]
                     ->gameObject()
                     .GetComponent<platform::SpriteRenderer>();
    // The capsule on the hero itself and the sphere on Head. The ring and the icon are sprites and
    // must not be counted.
    ASSERT_EQ(view->_meshRenderers.size(), 2u);
    // Checks that every mesh agrees with the view, both in its own opacity and in the material
    // property, then hands back that shared value for comparison. The -1.0f equals none of the
    // expected values (0, 0.5 and 1), so it cannot pass for a real one.
    auto opacities = [&] {
        for (const auto& mesh : view->_meshRenderers) {
            EXPECT_FLOAT_EQ(mesh->opacity, view->Transparency());
            EXPECT_FLOAT_EQ(mesh->material.GetFloat("_Opacity1", -1.0f), view->Transparency());
        }
        return view->Transparency();
    };
    EXPECT_FLOAT_EQ(opacities(), 1.0f);
    EXPECT_FALSE(icon->ActiveSelf());

    // The layer is set by hand: this scene adds no Navigation service, so nobody has to walk into
    // a bush.
    hero.SetCurrentNavigationLayer(MapArea::Bush);
    EXPECT_TRUE(hero.IsStealth());
    EXPECT_FLOAT_EQ(opacities(), c.inBush);
    EXPECT_EQ(icon->ActiveSelf(), c.iconShown);
    EXPECT_EQ(ring->Enabled(), c.ringShown);

    hero.SetCurrentNavigationLayer(MapArea::Road);
    EXPECT_FALSE(hero.IsStealth());
    EXPECT_FLOAT_EQ(opacities(), 1.0f);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_TRUE(ring->Enabled());

    // Between two areas that are not bushes nothing changes.
    view->_meshRenderers.front()->opacity = 0.75f;
    // None of the rows expects 0.75, so finding it unchanged shows that the view wrote nothing on
    // the step from Road to Jungle.
    hero.SetCurrentNavigationLayer(MapArea::Jungle);
    EXPECT_FLOAT_EQ(view->_meshRenderers.front()->opacity, 0.75f);

    // A view switched off while the hero hides leaves it drawn normally.
    hero.SetCurrentNavigationLayer(MapArea::Bush);
    // The hero is still on the Bush layer here, so the return to full opacity comes from the
    // switch-off alone. The check covers both meshes, so the 0.75 planted above must be gone too.
    view->SetEnabled(false);
    EXPECT_FLOAT_EQ(opacities(), 1.0f);
    EXPECT_TRUE(ring->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Viewers, HeroStealthViewTest,
                         ::testing::Values(ViewerCase{"Headless", std::nullopt, 0.5f, true, true},
                                           ViewerCase{"OwnSide", ::Team::HELL, 0.5f, true, true},
                                           ViewerCase{"EnemySide", ::Team::HEAVEN, 0.0f, false,
                                                      false}),
                         vyr_test::CaseName<ViewerCase>);

}  // namespace
