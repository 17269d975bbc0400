// The scene of `vyr play`, run headless: what it dresses, and that the joystick and the keys
// walk the hero the way its camera shows it.
#include "content/play/play_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "ai/VYR_SparringPartner_Controller.h"
#include "content/map/map_geometry.h"
#include "content/match/ally_placement.h"
#include "content/presentation/palette.h"
#include "content/presentation/team_view.h"
#include "content/presentation/unit_presentation.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "core/types/EnumNames.h"
#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/WorldPanelsTestSupport.h"
#include "platform/animation/animator.h"
#include "platform/input/input_system.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

using namespace VYR::Content;
using platform::MeshRenderer;
using platform::PrimitiveShape;
using VYR::Actor::Hero::VYR_Hero_Actor;

namespace {

// A world step here is a sixtieth of a second, so WalkFor(1.0f) takes about 60 steps and a
// 30-second loop about 1800.
constexpr float kFrame = 1.0f / 60.0f;

// The common starting point: a test takes the returned copy and changes just the fields it is
// about. Jelina is the default hero because the mesh checks count her robe as one cylinder and
// expect no box from her.
PlaySceneOptions Options(::Team team) {
    PlaySceneOptions o;
    o.match.dataRoot = VYR_DATA_DIR;
    o.match.hero = ::Heroes::Jelina;
    o.match.team = team;
    o.match.allies.clear();  // the scene's own pieces: AI allies bring looks of their own
    return o;
}

// Drops the height, so distances are measured on the ground plane. The y of the result is the
// world's z, the same form in which the map layout stores its positions.
glm::vec2 Ground(const glm::vec3& p) {
    return {p.x, p.z};
}

/// Whether `o` is part of a tower or nexus (its body, range disc or health bar).
bool OfATower(const platform::GameObject& o) {
    // Climbs from the object itself to the root, so a mesh several levels below the tower actor is
    // still recognised as part of the tower.
    for (const platform::Transform* t = &o.transform(); t; t = t->Parent())
        if (t->gameObject().GetComponent<VYR::Actors::Tower::VYR_Tower_Actor>()) return true;
    return false;
}

// Runs every test once per team. Each test gets a freshly built scene that has already taken one
// frame.
class PlaySceneTest : public ::testing::TestWithParam<::Team> {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the bodies can use the scene's
    // hero without checking it again.
    void SetUp() override {
        scene = BuildPlayScene(world, Options(GetParam()));
        ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
        hero = scene.hero->GetComponent<VYR_Hero_Actor>();
        events = world.GetService<platform::ui::EventSystem>();
        // The pointer positions in the joystick test are pixels at this size. A touch area of 40 %
        // by 60 % is then 512 by 432 pixels, so a press at (170, 170) lands inside it.
        events->SetScreenSize({1280.0f, 720.0f});
        world.Step(kFrame);
    }
    /// Ground-plane movement of the hero over `seconds` of frames, seen along the camera's
    /// screen right and screen up.
    glm::vec2 WalkFor(float seconds) {
        const glm::vec3 before = scene.hero->transform().Position();
        for (float t = 0.0f; t < seconds; t += kFrame) world.Step(kFrame);
        const glm::vec3 moved = scene.hero->transform().Position() - before;
        const platform::Transform& eye = scene.mainCamera->transform();
        // The camera looks down at an angle, so the ground part of its axis is shorter than 1.
        // Without normalising, a forward axis with a ground part of 0.5 would report only half of
        // the distance walked. A camera looking straight down would leave no direction to
        // normalise.
        const glm::vec3 right = glm::normalize(glm::vec3(eye.Right().x, 0, eye.Right().z));
        const glm::vec3 up = glm::normalize(glm::vec3(eye.Forward().x, 0, eye.Forward().z));
        // x is the way to the screen right and y the way up the screen, negative for left and
        // down. Both axes are flat, so a change in height does not count.
        return {glm::dot(moved, right), glm::dot(moved, up)};
    }

    // Declared before the scene and the pointers below, which refer to objects this world holds
    // and are valid only as long as it lives.
    platform::World world;
    VYR::Content::PlayScene scene;
    VYR_Hero_Actor* hero = nullptr;
    platform::ui::EventSystem* events = nullptr;
};

}  // namespace

TEST_P(PlaySceneTest, TheHeroStandsOnItsTeamsSpawnMarkerDressedInItsColour) {
    ASSERT_TRUE(scene.map);
    EXPECT_EQ(hero->Team(), GetParam());
    const MapLayout& layout = scene.map->GetComponent<MapGeometry>()->Layout();
    const auto& spawns = layout.teams[GetParam() == ::Team::HEAVEN ? kHeaven : kHell].heroSpawns;
    ASSERT_FALSE(spawns.empty());
    // A tolerance rather than equality, because SetUp has already stepped the world once since the
    // hero was placed.
    EXPECT_LT(glm::distance(Ground(scene.hero->transform().Position()), spawns.front().position),
              0.1f);

    const auto* body = scene.hero->GetComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->shape, PrimitiveShape::Cylinder) << "Jelina's robe";
    EXPECT_EQ(body->material.color, Palette::TeamColor(GetParam()));
    const auto* animator = scene.hero->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    // The actor must hold the very animator that sits on its object; a trigger set on another one
    // would never move this figure.
    EXPECT_EQ(hero->ComponentsMap().HeroAnimator.Get(), animator);

    ASSERT_TRUE(scene.mainCamera);
    EXPECT_EQ(platform::Camera::Main(world), scene.mainCamera.Get());
    // What lies on the minimap layer must not show up in the main view as well.
    EXPECT_FALSE(scene.mainCamera->SeesLayer(kMinimapLayer));
    // The camera and the HUD image are linked only by this texture name: the camera draws into it
    // and some image must use it as its sprite.
    EXPECT_EQ(scene.minimap.camera->targetTexture, kMinimapTexture);
    // The minimap texture is shown on the HUD.
    bool shown = false;
    for (const auto* image : world.FindComponents<platform::ui::Image>())
        shown = shown || image->Sprite() == kMinimapTexture;
    EXPECT_TRUE(shown);
}

TEST_P(PlaySceneTest, TheMapIsDrawnWithAreasWallsAndMarkers) {
    const MapLayout& layout = scene.map->GetComponent<MapGeometry>()->Layout();
    std::size_t pieces = 0;
    // An area can consist of several polygons, and each is a mesh of its own: an area of three
    // pieces adds 3 to the expected count, not 1.
    for (const MapAreaShape& s : layout.areas) pieces += s.pieces.size();
    // Counting by shape makes both a missing and a surplus mesh fail. Anything new in the scene
    // that is drawn as a polygon, box or cylinder outside a tower changes these totals; the
    // cylinders come to 36 + 2 + 1 = 39.
    int polygons = 0, boxes = 0, cylinders = 0;
    for (const MeshRenderer* m : world.FindComponents<MeshRenderer>()) {
        if (OfATower(m->gameObject())) continue;  // the towers' own looks are not the map's
        polygons += m->shape == PrimitiveShape::Polygon ? 1 : 0;
        boxes += m->shape == PrimitiveShape::Box ? 1 : 0;
        cylinders += m->shape == PrimitiveShape::Cylinder ? 1 : 0;
    }
    EXPECT_EQ(polygons, static_cast<int>(pieces + layout.ground.size()));
    // Only the walls: Jelina wears no box, and the hero's bar is a panel of the HUD, no mesh.
    EXPECT_EQ(boxes, static_cast<int>(layout.walls.size()));
    // 18 towers of two parts, a nexus plinth per team, Jelina's robe.
    EXPECT_EQ(cylinders, 2 * 18 + 2 + 1);
    // Each area of the map must get a colour different from the one returned for 0xFFFF. The
    // area's name is printed when it does not.
    for (const MapAreaShape& s : layout.areas)
        EXPECT_NE(Palette::AreaColor(s.area), Palette::AreaColor(0xFFFF)) << s.name;
}

TEST_P(PlaySceneTest, DraggingTheJoystickRightWalksTheHeroToTheScreenRight) {
    // The press comes first and the moves follow in steps of 20 pixels with a frame after each, as
    // a finger would do it. After five moves the pointer is 90 pixels right of where it went down,
    // and it stays held there while WalkFor runs.
    events->PointerDown(0, {170.0f, 170.0f});
    for (float x = 180.0f; x <= 260.0f; x += 20.0f) {
        events->PointerMove(0, {x, 170.0f});
        world.Step(kFrame);
    }
    const glm::vec2 walked = WalkFor(1.0f);
    EXPECT_GT(walked.x, 2.0f);
    // The limit on sideways drift grows with the distance: a hero that walked 4 units to the right
    // may be less than 1 unit off, up or down.
    EXPECT_LT(std::abs(walked.y), 0.25f * walked.x);
    events->PointerUp(0, {260.0f, 170.0f});
    // Measured anew from the place of release, so the walk itself does not count. The small
    // allowance covers a last bit of movement, not continued walking.
    const glm::vec2 after = WalkFor(0.5f);
    EXPECT_LT(glm::length(after), 0.05f);

    // The camera rig follows the hero: its offset from the hero is back to where it was.
    ASSERT_TRUE(scene.cameraRig);
    EXPECT_TRUE(scene.cameraRig->IsReady());
}

TEST_P(PlaySceneTest, HoldingWWalksTheHeroUpTheScreen) {
    auto* input = world.GetService<platform::InputSystem>();
    // The button keeps the written state until it is written again, so one write holds the key
    // through all of WalkFor's frames.
    input->WriteButton("<Keyboard>/w", true);
    const glm::vec2 walked = WalkFor(1.0f);
    input->WriteButton("<Keyboard>/w", false);
    EXPECT_GT(walked.y, 2.0f);
    EXPECT_LT(std::abs(walked.x), 0.25f * walked.y);
}

TEST_P(PlaySceneTest, TheMinimapIsTurnedTheWayTheTeamsPlayerSeesTheMap) {
    // The same axes draw `vyr map --team`, so the picture and the window agree.
    const platform::Transform& eye = scene.minimap.camera->transform();
    // Compared as vectors, not as angles, so a mirrored or upside-down picture fails too.
    EXPECT_LT(glm::distance(eye.Right(), ScreenRight(GetParam())), 1e-5f);
    EXPECT_LT(glm::distance(eye.Up(), ScreenUp(GetParam())), 1e-5f);
    // The player's own base is at the bottom of the screen.
    const MapLayout& layout = scene.map->GetComponent<MapGeometry>()->Layout();
    const glm::vec2 own =
        layout.teams[GetParam() == ::Team::HEAVEN ? kHeaven : kHell].nexus.position;
    const glm::vec3 up = ScreenUp(GetParam());
    // The sign tells on which side of the world's origin the nexus lies along the screen's up
    // axis. With up at (0, 0, 1) and a nexus at (0, -50) the product is -50, which means below the
    // origin.
    EXPECT_LT(glm::dot(glm::vec2(up.x, up.z), own), 0.0f);
}

// Both teams are needed because the spawn, the colour and the directions on screen depend on the
// team; a mix-up of the two sides would pass with one team alone.
INSTANTIATE_TEST_SUITE_P(Teams, PlaySceneTest, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);

// --- the screen changing size: the window writes the drawable size into the world's Screen
// every frame (fullscreen, a resize, a high-DPI display); everything on screen must follow.

struct ScreenCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // Width and height in pixels.
    glm::ivec2 size;
};
using vyr_test::PrintTo;

// Empty on purpose: the test builds its own world and resizes it while it runs, so nothing is
// prepared here.
class PlaySceneScreen : public ::testing::TestWithParam<ScreenCase> {};

// A missing object is reported by name but does not end the test. The caller gets an empty
// rectangle and goes on, so further failures at the same size may just follow from the first. An
// object without a RectTransform also yields the empty rectangle.
platform::ui::Rect ScreenRectOf(platform::World& world, const char* name) {
    platform::GameObject* o = world.Find(name);
    EXPECT_NE(o, nullptr) << name;
    const auto* r = o ? o->GetComponent<platform::ui::RectTransform>() : nullptr;
    return r ? r->ScreenRect() : platform::ui::Rect{};
}

TEST_P(PlaySceneScreen, ViewHudAndJoystickFollowTheScreenAfterEveryChange) {
    platform::World world;
    const PlayScene scene = BuildPlayScene(world, Options(::Team::HEAVEN));
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    // Start at another size, then change: the resize path, not only the first size.
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), GetParam().size}) {
        // The size is set first and the step comes after it, so that the layout has a frame in
        // which to take the new size over before it is measured.
        platform::ScreenOf(world).SetSize(size);
        world.Step(kFrame);
        const glm::vec2 screen(size);
        // Adds the current size to each failure below; without it the 1280x720 pass and the second
        // one could not be told apart.
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);

        // The view must fill the whole screen, with no bars left from the size before.
        EXPECT_EQ(scene.mainCamera->PixelRect(), glm::vec4(0, 0, screen.x, screen.y));
        EXPECT_FLOAT_EQ(scene.mainCamera->Aspect(), screen.x / screen.y);

        // The HUD's buttons in the top-left corner, the minimap in the top-right one, both
        // whole on screen; the minimap ends above the share the debug overlay keeps clear.
        const platform::ui::Rect band = ScreenRectOf(world, "HudButtons");
        // The HUD scales with the height against a base of 720: the margin of 8 is 12 pixels at
        // 1080 and 4 at 360. The width plays no part, so 2560x1080 has the same margin as
        // 1920x1080.
        EXPECT_NEAR(band.min.x, 8.0f * screen.y / 720.0f, 1.0f);
        // Screen y grows upwards, so the top edge of the band is its Max().y and the margin is
        // taken off the screen's height.
        EXPECT_NEAR(band.Max().y, screen.y - 8.0f * screen.y / 720.0f, 1.0f);
        const platform::ui::Rect minimap = ScreenRectOf(world, kMinimapPanel);
        EXPECT_NEAR(minimap.Max().x, screen.x - kMinimapInset * screen.y / 720.0f, 1.0f);
        // The minimap's lower edge must stay within the top share kHudTopRightClear of the height.
        // A share of 0.4 on a screen 1000 pixels high would put the limit at 600.
        EXPECT_GT(minimap.min.y, screen.y * (1.0f - kHudTopRightClear));
        EXPECT_GT(minimap.min.x, band.Max().x);
        // Its buttons stand left of it, clear of the title band too.
        for (const char* button : {"MinimapZoomIn", "MinimapEnlarge", "MinimapPingButton"}) {
            const platform::ui::Rect r = ScreenRectOf(world, button);
            // Either way of being clear is enough, wholly below the band or wholly to its right,
            // because the place of the buttons relative to the band can differ with the screen's
            // shape.
            EXPECT_TRUE(r.Max().y < band.min.y || r.min.x > band.Max().x) << button;
            EXPECT_LT(r.Max().x, minimap.min.x) << button;
        }

        // The joystick's touch area is the lower-left 40 % x 60 %; its ring rests at the centre.
        const platform::ui::Rect region = ScreenRectOf(world, "MovementJoystick");
        // At 1920x1080 the area runs from (0, 0) to (768, 648), so the ring is expected at (384,
        // 324). Half a pixel is allowed for rounding.
        EXPECT_NEAR(glm::distance(region.min, glm::vec2(0.0f)), 0.0f, 0.5f);
        EXPECT_NEAR(glm::distance(region.size, screen * glm::vec2(0.4f, 0.6f)), 0.0f, 0.5f);
        EXPECT_NEAR(glm::distance(ScreenRectOf(world, "JoystickRing").Center(), region.Center()),
                    0.0f, 0.5f);
    }
}

// The sizes differ in shape as well as in scale, so a layout that is right only at 16:9 fails on
// FourByThree or UltraWide.
INSTANTIATE_TEST_SUITE_P(Sizes, PlaySceneScreen,
                         ::testing::Values(ScreenCase{"FullHd", {1920, 1080}},
                                           ScreenCase{"HighDpi", {2560, 1440}},
                                           ScreenCase{"FourByThree", {1024, 768}},
                                           ScreenCase{"UltraWide", {2560, 1080}},
                                           ScreenCase{"Small", {640, 360}}),
                         vyr_test::CaseName<ScreenCase>);

TEST(PlaySceneHeroes, EveryHeroOfTheMatchIsDrawnInItsTeamsColourWithAHealthBar) {
    platform::World world;
    PlaySceneOptions o = Options(::Team::HELL);
    // The two names are used for both sides. With the player and the opponent added, the match has
    // 2 x (2 + 1) = 6 heroes.
    o.match.allies = {"Adae", "Jelina"};
    const PlayScene scene = BuildPlayScene(world, o);
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    world.Step(kFrame);
    const auto heroes = world.FindComponents<VYR_Hero_Actor>();
    int allies = 0, enemies = 0;
    for (VYR_Hero_Actor* h : heroes) {
        SCOPED_TRACE(h->gameObject().Name());
        (h->Team() == ::Team::HELL ? allies : enemies)++;
        const auto* body = h->GetComponent<MeshRenderer>();
        ASSERT_NE(body, nullptr) << "drawn";
        EXPECT_EQ(body->material.color, Palette::TeamColor(h->Team()));
        // The bar is a HUD panel and not a child of the hero, so it is looked up through the world
        // by the hero it belongs to.
        const auto* bar =
            vyr_test::PanelViewOf<VYR::Views::WorldUI::VYR_HeroHealthBar_View>(world, *h);
        ASSERT_NE(bar, nullptr);
        const platform::ui::Image* fill = bar->_healthBar.Get();
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->Color(), Palette::TeamColor(h->Team()));
        EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
        // No world step follows before the fill is read again, so the bar has to react to the
        // change of hit points itself and not wait for the next frame.
        h->SetHitPoint(h->MaxHitPoint() / 2);
        EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.01f);
    }
    // Counted apart from the enemies, since a total of 6 would also hold if a hero had joined the
    // wrong side.
    EXPECT_EQ(allies, 3) << "the player and an AI Adae and Jelina";
    EXPECT_EQ(enemies, 3) << "an AI Adae and Jelina and the player's AI opponent";
}

TEST(PlaySceneOverview, TheOverviewModeLeavesOutTheMinimap) {
    platform::World world;
    PlaySceneOptions o = Options(::Team::HELL);
    o.overview = true;
    const PlayScene scene = BuildPlayScene(world, o);
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    EXPECT_FALSE(scene.minimap.camera);
    EXPECT_EQ(world.Find(kMinimapPanel), nullptr);
    // Looks at every camera in the world, so one that still draws into a texture is found even if
    // the scene does not report it.
    for (const auto* camera : world.FindComponents<platform::Camera>())
        EXPECT_TRUE(camera->targetTexture.empty()) << camera->gameObject().Name();
    EXPECT_EQ(scene.mainCamera->projection, platform::Projection::Orthographic);
}

TEST(UnitPresentation, PosesFollowTheAnimatorTriggersAndDressingTwiceAddsNothing) {
    platform::World world;
    platform::GameObject& unit = world.CreateObject("Unit");
    AddUnitPresentation(unit, HeroLook(::Heroes::Adae, ::Team::HELL, false));
    // The same call again on purpose: it has to find what the first one added and leave the unit
    // as it was. A second body would make the count below 2.
    AddUnitPresentation(unit, HeroLook(::Heroes::Adae, ::Team::HELL, false));
    std::vector<MeshRenderer*> meshes;
    unit.GetComponents(meshes);
    EXPECT_EQ(meshes.size(), 1u);
    EXPECT_EQ(unit.transform().Children().size(), 4u);

    auto& animator = *unit.GetComponent<platform::Animator>();
    using C = VYR::VYR_AnimationsConstants;
    // The order matters, because one animator goes through all the steps. Respawn comes right
    // after Dead, so Rest is reached from the slumped pose and not from a fresh animator.
    const struct {
        std::string_view trigger;
        platform::Pose pose;
    } steps[] = {{C::Trigger_AutoAttack, platform::Pose::Swing},
                 {C::Trigger_Ability2, platform::Pose::Cast},
                 {C::Trigger_Dead, platform::Pose::Slump},
                 {C::Trigger_Respawn, platform::Pose::Rest}};
    for (const auto& s : steps) {
        animator.SetTrigger(s.trigger);
        // A trigger takes effect when the animator advances. The short step keeps the check near
        // the start of the pose.
        animator.Advance(0.01f);
        EXPECT_EQ(animator.CurrentPose(), s.pose) << s.trigger;
    }
    // The loop ended with a respawn, so the unit has to die again before the long wait shows
    // whether the pose lasts.
    animator.SetTrigger(C::Trigger_Dead);
    animator.Advance(0.01f);
    animator.Advance(5.0f);
    EXPECT_EQ(animator.CurrentPose(), platform::Pose::Slump);  // the dead stay down
}

TEST(PlaySceneStart, ABadMapFileStopsTheStartWithItsName) {
    TempDir data;
    // Works on a copy in a temporary folder, so the map can be replaced without changing the data
    // the other tests read.
    std::filesystem::copy(VYR_DATA_DIR, data.Path(), std::filesystem::copy_options::recursive);
    // The copied folder already has a jungle.json; without overwrite_existing, copy_file would
    // throw instead of replacing it.
    std::filesystem::copy_file(std::string(VYR_TEST_DATA_DIR) + "/maps/bad_tower_order.json",
                               data.Path() / "maps" / "jungle.json",
                               std::filesystem::copy_options::overwrite_existing);
    platform::World world;
    PlaySceneOptions o = Options(::Team::HELL);
    o.match.dataRoot = data.Path();
    const VYR::Content::PlayScene scene = BuildPlayScene(world, o);
    // A start that fails is reported through a null hero and a status message, so callers have to
    // check the hero before they use the rest of the scene.
    EXPECT_EQ(scene.hero, nullptr);
    EXPECT_NE(scene.status.Message().find("jungle.json"), std::string::npos)
        << scene.status.Message();
    // Nothing to look through may be left in the world after the refusal.
    EXPECT_TRUE(world.FindComponents<platform::Camera>().empty());
}

TEST(PlaySceneViews, TheMidLaneViewLooksAtTheMiddleOfMidNotAtTheHero) {
    platform::World world;
    PlaySceneOptions options = Options(::Team::HEAVEN);
    options.watchMidLane = true;
    const PlayScene scene = BuildPlayScene(world, options);
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    // Two seconds of frames, so the check is made on the view as it stays and not on its first
    // frame.
    for (int i = 0; i < 120; ++i) world.Step(kFrame);
    const platform::Transform& eye = scene.mainCamera->transform();
    // The next line divides by this value, and only a camera that looks down meets the ground in
    // front of it.
    ASSERT_LT(eye.Forward().y, 0.0f);
    // Follows the line of sight down to height 0. With the eye at height 20 and a forward y of
    // -0.8 the quotient is -25, so the point lies 25 units ahead, at height 20 - 25 x 0.8 = 0.
    const glm::vec3 seen = eye.Position() - eye.Forward() * (eye.Position().y / eye.Forward().y);
    const auto& road = scene.map->GetComponent<MapGeometry>()->Layout().lanes[1].waypoints;
    // Half-way between the two ends of the lane; waypoints in between are left out.
    const glm::vec2 middle = 0.5f * (road.front() + road.back());
    EXPECT_LT(glm::distance(Ground(seen), middle), 8.0f);
    // Makes the check above mean something: were the hero near the middle, a camera that follows
    // the hero would pass as well.
    EXPECT_GT(glm::distance(Ground(scene.hero->transform().Position()), middle), 30.0f);
}

namespace {

// One match with a partner. The allies are given to both sides, so heroesPerSide is always their
// number plus one: 3 for two allies, 1 for none.
struct SparringCase {
    const char* name;
    ::Heroes hero;
    ::Team team;
    std::vector<std::string> allies;
    int heroesPerSide;
};
using vyr_test::PrintTo;

// Builds the match of the case with its partner and remembers where the partner stood after the
// first frame.
class PlaySceneSparring : public ::testing::TestWithParam<SparringCase> {
  protected:
    void SetUp() override {
        const SparringCase& c = GetParam();
        PlaySceneOptions o = Options(c.team);
        o.match.hero = c.hero;
        o.match.allies = c.allies;
        o.sparringPartner = true;
        scene = BuildPlayScene(world, o);
        ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
        ASSERT_NE(scene.sparringPartner, nullptr);
        partner = scene.sparringPartner->GetComponent<VYR_Hero_Actor>();
        ASSERT_NE(partner, nullptr);
        hero = scene.hero->GetComponent<VYR_Hero_Actor>();
        world.Step(kFrame);
        // Taken after a step, so a small shift while the partner settles on the ground does not
        // count as walking away.
        place = scene.sparringPartner->transform().Position();
    }
    // Only movement along the ground counts; a change in height does not.
    float DistanceFromPlace() const {
        return glm::distance(Ground(scene.sparringPartner->transform().Position()), Ground(place));
    }

    platform::World world;
    PlayScene scene;
    VYR_Hero_Actor* hero = nullptr;
    VYR_Hero_Actor* partner = nullptr;
    glm::vec3 place{0.0f};
};

}  // namespace

TEST_P(PlaySceneSparring, ThePartnerStandsStillNeverFightsAndEachSideKeepsAsManyHeroes) {
    EXPECT_EQ(partner->Team(), OpposingTeam(GetParam().team));
    EXPECT_NEAR(glm::distance(Ground(place), Ground(scene.hero->transform().Position())),
                kSparringDistance, 0.1f)
        << "just in front of the local hero";
    // Index 0 is HEAVEN and 1 is HELL. The partner is counted like any hero: it fills the
    // opponent's place and does not come on top.
    int sides[2] = {0, 0};
    for (const VYR_Hero_Actor* h : world.FindComponents<VYR_Hero_Actor>())
        ++sides[h->Team() == ::Team::HEAVEN ? 0 : 1];
    EXPECT_EQ(sides[0], GetParam().heroesPerSide);
    EXPECT_EQ(sides[1], GetParam().heroesPerSide);

    // Raised by the callbacks below, which hold a reference to it. The bag is declared after it
    // and so is destroyed first, while the counter still exists.
    int launches = 0;
    platform::SubscriptionBag watch;
    // The three lists together cover the hero's own abilities, the generic ones and the auto
    // attacks; empty slots are skipped.
    for (const auto* list :
         {&partner->HeroAbilities(), &partner->GenericAbility(), &partner->AutoAttacks()})
        for (const auto& ability : *list)
            if (auto* a = ability.Get())
                watch.Add(a->OnAbilityLaunched().Subscribe([&launches] { ++launches; }));
    // With no auto attack to watch, a count of 0 launches would prove nothing.
    ASSERT_FALSE(partner->AutoAttacks().empty());
    // The allies walk out of the base past the partner after their first 5 seconds.
    float farthest = 0.0f;
    // Counts per ally and frame, not per ally: one ally that targets the partner for 10 frames
    // adds 10. Only zero is a pass.
    int alliesOnIt = 0;
    for (float t = 0.0f; t < 30.0f; t += kFrame) {
        world.Step(kFrame);
        // Keeps the greatest distance of the whole run, so a partner that wanders off and comes
        // back is still caught.
        farthest = std::max(farthest, DistanceFromPlace());
        for (const VYR_Hero_Actor* h : world.FindComponents<VYR_Hero_Actor>())
            if (h != hero && h->Team() == hero->Team() && h->TargetInRange() == partner)
                ++alliesOnIt;
    }
    EXPECT_LT(farthest, 0.05f) << "it stands where it was placed";
    EXPECT_EQ(launches, 0) << "no attack, no cast";
    EXPECT_EQ(partner->TargetInRange(), nullptr);
    EXPECT_EQ(alliesOnIt, 0) << "the player's AI allies leave it alone";
    // Any loss still there after 30 seconds fails, whatever caused it, which also covers minions
    // and towers.
    EXPECT_EQ(partner->HitPoint(), partner->MaxHitPoint()) << "nobody but the player hits it";
}

TEST_P(PlaySceneSparring, AKilledPartnerRevivesWhereItStoodAndAPushedOneWalksBack) {
    // Setting the hit points to 0 kills at once; the next line checks it before any frame has run.
    partner->SetHitPoint(0);
    ASSERT_FALSE(partner->IsAlive());
    // Long enough for the partner to die and come back by itself; the test does nothing to revive
    // it.
    for (float t = 0.0f; t < 11.0f; t += kFrame) world.Step(kFrame);
    EXPECT_TRUE(partner->IsAlive());
    EXPECT_LT(DistanceFromPlace(), 0.05f) << "not on its team's spawn point";

    // A knock-back moves it through its agent; it walks back and stops there.
    scene.sparringPartner->GetComponent<platform::NavAgent>()->Move({2.0f, 0.0f, 0.0f});
    world.Step(kFrame);
    // Shows that the push worked before the way back is tested. The limit is below the 2 units
    // pushed, because the partner may already have started to return in this frame.
    EXPECT_GT(DistanceFromPlace(), 1.0f);
    for (float t = 0.0f; t < 3.0f; t += kFrame) world.Step(kFrame);
    // The controller's own kDrift is part of the limit, so the partner may stop that far from its
    // exact place; the 0.05 is for rounding.
    EXPECT_LT(DistanceFromPlace(), VYR::Actor::AI::VYR_SparringPartner_Controller::kDrift + 0.05f)
        << "back on its place";
}

// The cases cover both teams and both heroes, and the last one leaves the player and the partner
// as the only heroes.
INSTANTIATE_TEST_SUITE_P(
    Matches, PlaySceneSparring,
    ::testing::Values(
        SparringCase{
            "AdaeForHeavenWithAllies", ::Heroes::Adae, ::Team::HEAVEN, {"Adae", "Jelina"}, 3},
        SparringCase{
            "JelinaForHellWithAllies", ::Heroes::Jelina, ::Team::HELL, {"Adae", "Jelina"}, 3},
        SparringCase{"AloneAgainstThePartner", ::Heroes::Adae, ::Team::HELL, {}, 1}),
    vyr_test::CaseName<SparringCase>);
