// The match HUD's layout at 1280x720 and 1920x1080, headless, with the panels of every state
// shown (the scoreboard, the statistics, the key help, the death recap): every panel lies on
// the screen, no two panels overlap, no panel covers anything the rest of the HUD draws (the
// ability bar, the joystick's ring, the camera HUD, the corner overview), the announcer's band
// under the top bar and the overview's corner stay free, and the panels' buttons overlap
// nothing the player can press.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/play/play_scene.h"
#include "hud/panels/HudPanelsLayout.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "support/case_names.h"

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using vyr_test::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTouching = 0.5f;  ///< pixels two rectangles may share at their edges

/// The HUD's panels: each a rectangle the player reads as one thing.
const std::vector<std::string> kPanels = {"TopBar",         "HudButtons",   "HelpLine",
                                          "AllyThumbnails", "OwnHeroPanel", "DeathRecap",
                                          "Scoreboard",     "HeroStats",    "KeyHelp"};

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    const glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.Max(), b.Max());
    return hi.x - lo.x > kTouching && hi.y - lo.y > kTouching;
}

bool OnScreen(const ui::Rect& r, glm::vec2 screen) {
    return r.min.x >= -kTouching && r.min.y >= -kTouching && r.Max().x <= screen.x + kTouching &&
           r.Max().y <= screen.y + kTouching;
}

std::string PathOf(const GameObject& o) {
    const platform::Transform* parent = o.transform().Parent();
    return parent ? PathOf(parent->gameObject()) + "/" + o.Name() : o.Name();
}

struct Drawn {
    std::string path;
    ui::Rect rect;
};

/// What is drawn visibly (an invisible touch area is not) under `o`.
void Walk(const GameObject& o, std::vector<Drawn>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (const auto* rt = o.GetComponent<ui::RectTransform>())
        for (const auto& c : o.Components())
            if (const auto* g = dynamic_cast<const ui::Graphic*>(c.get());
                g && g->IsActiveAndEnabled() && g->Color().a > 0.0f)
                out.push_back({PathOf(o), rt->ScreenRect()});
    for (const platform::Transform* child : o.transform().Children())
        Walk(child->gameObject(), out);
}

struct Screenful {
    std::string name;
    glm::ivec2 screen;
    /// Brings up the state: which on-demand panel is open, whether the hero is dead.
    std::function<void(VYR::Content::PlayScene&)> bringUp;
};

std::vector<Screenful> Cases() {
    const std::pair<const char*, glm::ivec2> screens[] = {{"1280x720", {1280, 720}},
                                                          {"1920x1080", {1920, 1080}}};
    const std::pair<const char*, std::function<void(VYR::Content::PlayScene&)>> states[] = {
        {"Scoreboard", [](auto& s) { s.panels.channels.scoreboard->Raise(); }},
        {"HeroStats", [](auto& s) { s.panels.channels.heroStats->Raise(); }},
        {"KeyHelp", [](auto& s) { s.panels.channels.help->Raise(); }},
    };
    std::vector<Screenful> out;
    for (const auto& [screenName, size] : screens)
        for (const auto& [stateName, bringUp] : states)
            out.push_back({std::string(stateName) + "_" + screenName, size, bringUp});
    return out;
}

class HudPanelsLayout : public ::testing::TestWithParam<Screenful> {
  protected:
    void SetUp() override {
        const glm::ivec2 screen = GetParam().screen;
        world.AddService<platform::Screen>(screen);
        VYR::Content::PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        scene = VYR::Content::BuildPlayScene(world, o);
        ASSERT_TRUE(scene.hero) << scene.status.Message();
        world.GetService<ui::EventSystem>()->SetScreenSize(glm::vec2(screen));
        for (int i = 0; i < 6; ++i) world.Step(kFrame);
        GetParam().bringUp(scene);
        // Dead: the recap shows with the panel of the state.
        scene.hero->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>()->SetHitPoint(0);
        world.Step(kFrame);
        ASSERT_TRUE(scene.panels.recap->_deathRecapContainer->ActiveSelf());

        std::vector<ui::Canvas*> canvases;
        world.GetService<ui::EventSystem>()->CanvasesInDrawOrder(canvases);
        for (const ui::Canvas* canvas : canvases) {
            // The announcer's title pops in scaled up over the top of the screen for a moment;
            // where it rests, the band under the top bar, is kept free (the band test below).
            // The units' floating panels follow their units under the whole HUD: a fixed panel
            // passing over one is the design, not a clash.
            const std::string& name = canvas->gameObject().Name();
            if (!canvas->IsOverlay() || name == "AnnouncerCanvas" || name == "HealthBarCanvas")
                continue;
            const bool panels = canvas == scene.panels.canvas.Get();
            Walk(canvas->gameObject(), panels ? ours : theirs);
        }
        for (const std::string& name : kPanels)
            if (const GameObject* o = world.Find(name); o && o->ActiveInHierarchy())
                shown.push_back({name, o->GetComponent<ui::RectTransform>()->ScreenRect()});
        scale = static_cast<float>(screen.y) / 720.0f;
    }
    /// A band of the 1280x720 reference, centred across the top, `top` to `bottom` canvas units
    /// down from the top edge, on this screen (screen pixels run up from the bottom edge).
    ui::Rect TopCentre(float width, float top, float bottom) const {
        const glm::vec2 screen(GetParam().screen);
        return {{0.5f * screen.x - 0.5f * width * scale, screen.y - bottom * scale},
                {width * scale, (bottom - top) * scale}};
    }

    platform::World world{{.seed = 5}};
    VYR::Content::PlayScene scene;
    std::vector<Drawn> ours, theirs, shown;
    float scale = 1.0f;
};

TEST_P(HudPanelsLayout, EveryPanelIsOnTheScreenAndApartFromTheOthers) {
    EXPECT_EQ(shown.size(), 7u) << "six panels always or now shown, one of the slot's";
    const glm::vec2 screen(GetParam().screen);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(OnScreen(shown[i].rect, screen)) << shown[i].path;
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(shown[i].rect, shown[j].rect))
                << shown[i].path << " and " << shown[j].path << " overlap";
    }
}

TEST_P(HudPanelsLayout, NoPanelCoversTheRestOfTheHud) {
    ASSERT_FALSE(theirs.empty());
    int minimap = 0;
    for (const Drawn& other : theirs) {
        minimap += other.path.find("MinimapPanel") != std::string::npos;
        for (const Drawn& panel : shown)
            EXPECT_FALSE(Overlap(panel.rect, other.rect)) << panel.path << " covers " << other.path;
    }
    EXPECT_GE(minimap, 1) << "the corner minimap is drawn";
}

TEST_P(HudPanelsLayout, TheAnnouncersBandAndTheOverviewsCornerStayFree) {
    const ui::Rect band = TopCentre(600.0f, 56.0f, 140.0f);
    const glm::vec2 screen(GetParam().screen);
    const ui::Rect corner{screen - 240.0f * scale, glm::vec2(240.0f * scale)};
    for (const Drawn& panel : shown) {
        EXPECT_FALSE(Overlap(panel.rect, band)) << panel.path << " is in the announcer's band";
        EXPECT_FALSE(Overlap(panel.rect, corner)) << panel.path << " is in the overview's corner";
    }
}

// Under every point of a button's face the pointer reaches that button and nothing else: no
// other button, no touch area (the joystick's), no panel.
TEST_P(HudPanelsLayout, UnderThePanelsButtonsNothingElseCatchesThePointer) {
    auto* events = world.GetService<ui::EventSystem>();
    int buttons = 0;
    std::vector<ui::RaycastResult> hits;
    for (const auto* button : world.FindComponents<ui::Button>()) {
        if (!button->gameObject().transform().IsChildOf(scene.panels.canvas->transform())) continue;
        ++buttons;
        const ui::Rect face = button->GetComponent<ui::RectTransform>()->ScreenRect();
        for (float u : {0.05f, 0.5f, 0.95f})
            for (float v : {0.05f, 0.5f, 0.95f}) {
                events->Raycast(face.min + face.size * glm::vec2(u, v), hits);
                for (const ui::RaycastResult& hit : hits) {
                    const GameObject* o = hit.Object();
                    if (!o) continue;
                    EXPECT_TRUE(o == &button->gameObject() ||
                                o->transform().IsChildOf(button->transform()))
                        << PathOf(*o) << " under " << PathOf(button->gameObject());
                }
            }
    }
    EXPECT_EQ(buttons, 4) << "score, stats, settings, ?";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudPanelsLayout, ::testing::ValuesIn(Cases()),
                         vyr_test::CaseName<Screenful>);

}  // namespace
