// The match HUD's layout on three screens, headless: in every state that shows them (Adae's
// stance and warps, an aimed cast with its cancel area, Jelina's queen mode and her dash
// overlay, every "+" up), no two things the player can press overlap, and the key hints are
// readable over whatever is drawn behind them.
//
// What can be pressed: every pointer-hit graphic of an overlay canvas, grouped by the object
// whose handler its press reaches (a face and its catching children are one element). Its
// shape is its circle when it is hit only inside one (a round sprite with an alpha threshold),
// its rectangle otherwise. An element lying wholly under a later-drawn one is out of reach
// while that one is shown (a secondary form over its slot's button, the dash over the eye) and
// does not count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/play/play_scene.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_shape.h"
#include "platform/ui/text.h"
#include "support/case_names.h"

namespace {

using namespace VYR::Content;
using platform::GameObject;
namespace ui = platform::ui;
using vyr_test::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTouching = 0.5f;  ///< pixels two shapes may share at their edges
constexpr float kReadable = 4.5f;  ///< WCAG's contrast for normal text

// --- shapes

struct Shape {
    ui::Rect rect;
    bool round = false;  ///< the circle inscribed in `rect` (a square)
    glm::vec2 Centre() const { return rect.Center(); }
    float Radius() const { return 0.5f * rect.size.x; }
    bool Holds(glm::vec2 p) const {
        if (round) return glm::length(p - Centre()) <= Radius();
        return p.x >= rect.min.x && p.x <= rect.Max().x && p.y >= rect.min.y && p.y <= rect.Max().y;
    }
};

bool Overlap(const Shape& a, const Shape& b) {
    if (a.round && b.round)
        return glm::length(a.Centre() - b.Centre()) < a.Radius() + b.Radius() - kTouching;
    if (a.round || b.round) {
        const Shape& c = a.round ? a : b;
        const Shape& r = a.round ? b : a;
        const glm::vec2 nearest = glm::clamp(c.Centre(), r.rect.min, r.rect.Max());
        return glm::length(nearest - c.Centre()) < c.Radius() - kTouching;
    }
    const glm::vec2 lo = glm::max(a.rect.min, b.rect.min),
                    hi = glm::min(a.rect.Max(), b.rect.Max());
    return hi.x - lo.x > kTouching && hi.y - lo.y > kTouching;
}

/// `inner` lies wholly inside `outer`.
bool Inside(const Shape& inner, const Shape& outer) {
    if (inner.round && outer.round)
        return glm::length(inner.Centre() - outer.Centre()) + inner.Radius() <=
               outer.Radius() + kTouching;
    const ui::Rect& r = inner.rect;
    for (glm::vec2 p :
         {r.min, r.Max(), glm::vec2(r.min.x, r.Max().y), glm::vec2(r.Max().x, r.min.y)})
        if (!outer.Holds(p)) return false;
    return true;
}

// --- what is drawn, in draw order

struct Drawn {
    const ui::Graphic* graphic;
    Shape shape;
};

bool HitOnlyInsideItsCircle(const ui::Graphic& g) {
    const auto* image = dynamic_cast<const ui::Image*>(&g);
    return image && image->AlphaHitTestMinimumThreshold() > 0.0f &&
           ui::SpriteShapeFor(image->Sprite()) == ui::SpriteShape::Ellipse;
}

void Walk(const GameObject& o, std::vector<Drawn>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (const auto* rt = o.GetComponent<ui::RectTransform>())
        for (const auto& c : o.Components())
            if (const auto* g = dynamic_cast<const ui::Graphic*>(c.get());
                g && g->IsActiveAndEnabled())
                out.push_back({g, {rt->ScreenRect(), HitOnlyInsideItsCircle(*g)}});
    for (const platform::Transform* child : o.transform().Children())
        Walk(child->gameObject(), out);
}

std::vector<Drawn> DrawOrder(platform::World& world) {
    std::vector<ui::Canvas*> canvases;
    world.GetService<ui::EventSystem>()->CanvasesInDrawOrder(canvases);
    std::vector<Drawn> out;
    for (const ui::Canvas* canvas : canvases)
        if (canvas->IsOverlay()) Walk(canvas->gameObject(), out);
    return out;
}

bool HandlesPointers(const GameObject& o) {
    for (const auto& c : o.Components()) {
        const platform::Component* p = c.get();
        if (c->IsActiveAndEnabled() && (dynamic_cast<const ui::IPointerDownHandler*>(p) ||
                                        dynamic_cast<const ui::IPointerClickHandler*>(p) ||
                                        dynamic_cast<const ui::IPointerEnterHandler*>(p) ||
                                        dynamic_cast<const ui::IBeginDragHandler*>(p)))
            return true;
    }
    return false;
}

/// The object whose handlers a press on `o` reaches: it or its nearest parent with one.
const GameObject* Receiver(const GameObject& o) {
    for (const platform::Transform* t = &o.transform(); t; t = t->Parent())
        if (HandlesPointers(t->gameObject())) return &t->gameObject();
    return nullptr;
}

struct Element {
    std::string name;
    std::vector<Shape> shapes;
    std::size_t lastDrawn = 0;
};

std::string PathOf(const GameObject& o) {
    const platform::Transform* parent = o.transform().Parent();
    return parent ? PathOf(parent->gameObject()) + "/" + o.Name() : o.Name();
}

std::vector<Element> Pressable(const std::vector<Drawn>& drawn) {
    std::map<const GameObject*, Element> by;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].graphic->RaycastTarget()) continue;
        const GameObject* receiver = Receiver(drawn[i].graphic->gameObject());
        if (!receiver) continue;
        Element& e = by[receiver];
        e.name = PathOf(*receiver);
        e.shapes.push_back(drawn[i].shape);
        e.lastDrawn = i;
    }
    std::vector<Element> all;
    for (auto& [o, e] : by) all.push_back(e);
    // Out of reach: wholly under one element drawn later.
    std::vector<Element> reachable;
    for (const Element& e : all) {
        const bool covered = std::any_of(all.begin(), all.end(), [&](const Element& top) {
            return top.lastDrawn > e.lastDrawn && top.shapes.size() == 1 &&
                   std::all_of(e.shapes.begin(), e.shapes.end(),
                               [&](const Shape& s) { return Inside(s, top.shapes.front()); });
        });
        if (!covered) reachable.push_back(e);
    }
    return reachable;
}

// --- contrast, as WCAG defines it

float Channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(glm::vec3 c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
float Contrast(glm::vec3 a, glm::vec3 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
glm::vec3 Over(glm::vec4 top, glm::vec3 below) {
    const glm::vec4 c = glm::clamp(top, glm::vec4(0.0f), glm::vec4(1.0f));
    return glm::vec3(c) * c.a + below * (1.0f - c.a);
}

/// The lowest contrast of `text` against what is drawn behind it, over a black and a white
/// world, at points across its rectangle.
float WorstContrast(const std::vector<Drawn>& drawn, std::size_t textIndex) {
    const auto* text = dynamic_cast<const ui::Text*>(drawn[textIndex].graphic);
    const ui::Rect r = drawn[textIndex].shape.rect;
    float worst = 1e9f;
    for (glm::vec3 world : {glm::vec3(0.0f), glm::vec3(1.0f)})
        for (float u : {0.3f, 0.5f, 0.7f})
            for (float v : {0.3f, 0.5f, 0.7f}) {
                const glm::vec2 p = r.min + r.size * glm::vec2(u, v);
                glm::vec3 behind = world;
                for (std::size_t i = 0; i < textIndex; ++i)
                    if (const auto* image = dynamic_cast<const ui::Image*>(drawn[i].graphic);
                        image && drawn[i].shape.rect.Contains(p) &&
                        ui::SpriteShapeAlpha(
                            ui::SpriteShapeFor(image->Sprite()),
                            (p - drawn[i].shape.rect.min) / drawn[i].shape.rect.size) > 0.0f)
                        behind = Over(image->Color(), behind);
                worst = std::min(worst, Contrast(Over(text->Color(), behind), behind));
            }
    return worst;
}

// --- the cases: screens x states

struct Scene {
    platform::World world{{.seed = 5}};
    PlayScene scene;
    VYR::Actor::Hero::VYR_Hero_Actor* hero = nullptr;

    Scene(::Heroes which, glm::ivec2 screen) {
        world.AddService<platform::Screen>(screen);
        PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.hero = which;
        o.match.team = ::Team::HELL;
        o.match.allies.clear();
        scene = BuildPlayScene(world, o);
        EXPECT_TRUE(scene.hero) << scene.status.Message();
        if (!scene.hero) return;
        hero = scene.hero->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
        world.GetService<ui::EventSystem>()->SetScreenSize(glm::vec2(screen));
        Run(0.1f);
        for (const auto& a : hero->HeroAbilities())
            if (a->CurrentLevel() == 0) a->SetCurrentLevel(1);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    void Key(const char* key) {
        auto* input = world.GetService<platform::InputSystem>();
        const std::string path = platform::control_paths::Keyboard(key);
        input->WriteButton(path, true);
        Run(3 * kFrame);
        input->WriteButton(path, false);
        Run(0.5f);
    }
    glm::vec2 CentreOf(const char* name) {
        return world.Find(name)->GetComponent<ui::RectTransform>()->ScreenRect().Center();
    }
};

struct HudState {
    std::string name;
    ::Heroes hero;
    std::function<void(Scene&)> bringUp;
    std::vector<std::string> mustShow;  ///< objects the state is about
};

const std::vector<HudState>& States() {
    static const std::vector<HudState> states = {
        {"Adae", ::Heroes::Adae, [](Scene&) {}, {"AbilityButton_C1", "AbilityButton_AA"}},
        {"AdaeStance",
         ::Heroes::Adae,
         [](Scene& s) { s.Key("2"); },
         {"AbilityButton_C2_SUB_1", "AbilityButton_C2_SUB_2"}},
        {"AdaeWarps",
         ::Heroes::Adae,
         [](Scene& s) { s.Key("3"); },
         {"AbilityButton_C3_SUB_1", "AbilityButton_C3_SUB_2"}},
        {"AdaeAiming",
         ::Heroes::Adae,
         [](Scene& s) {
             s.world.GetService<ui::EventSystem>()->PointerDown(0, s.CentreOf("AbilityButton_C1"));
             s.Run(0.1f);
         },
         {"CancelCast"}},
        {"JelinaQueenMode",
         ::Heroes::Jelina,
         [](Scene& s) {
             static_cast<VYR::Actor::Hero::VYR_Hero_Jelina_Actor*>(s.hero)->SetIsQueenMode(true);
             s.Run(0.1f);
         },
         {"AbilityButton_C1_SECONDARY", "AbilityButton_C2_SECONDARY"}},
        {"JelinaDash", ::Heroes::Jelina, [](Scene& s) { s.Key("1"); }, {"Overlay_C1"}},
    };
    return states;
}

struct LayoutCase {
    std::string name;
    glm::ivec2 screen;
    std::size_t state;
};

std::vector<LayoutCase> Cases() {
    const std::pair<const char*, glm::ivec2> screens[] = {
        {"1280x720", {1280, 720}}, {"1920x1080", {1920, 1080}}, {"1024x768", {1024, 768}}};
    std::vector<LayoutCase> out;
    for (const auto& [label, size] : screens)
        for (std::size_t i = 0; i < States().size(); ++i)
            out.push_back({States()[i].name + "_" + label, size, i});
    return out;
}

class HudLayout : public ::testing::TestWithParam<LayoutCase> {
  protected:
    void SetUp() override {
        const HudState& state = States()[GetParam().state];
        s = std::make_unique<Scene>(state.hero, GetParam().screen);
        ASSERT_TRUE(s->hero);
        state.bringUp(*s);
        s->hero->SetAbilityPoints(5);  // every "+" that can show is up
        s->world.Step(kFrame);
        for (const std::string& name : state.mustShow) {
            const GameObject* o = s->world.Find(name);
            ASSERT_TRUE(o && o->ActiveInHierarchy()) << name << " is not shown";
        }
        drawn = DrawOrder(s->world);
    }
    std::unique_ptr<Scene> s;
    std::vector<Drawn> drawn;
};

TEST_P(HudLayout, NoTwoThingsThePlayerCanPressOverlap) {
    const std::vector<Element> elements = Pressable(drawn);
    const auto shown = [&](const char* part) {
        return std::count_if(elements.begin(), elements.end(), [part](const Element& e) {
            return e.name.find(part) != std::string::npos;
        });
    };
    // What the layout is made of is all there: the joystick, the camera ring and its buttons,
    // the bar's buttons and their "+".
    EXPECT_EQ(shown("MovementJoystick"), 1);
    EXPECT_EQ(shown("CameraStickGrip"), 1);
    EXPECT_EQ(shown("CameraLockButton"), 1);
    EXPECT_EQ(shown("CameraModeButton"), 1);
    EXPECT_GE(shown("AbilityButton_"), 7);
    EXPECT_GE(shown("/LevelUp"), 3);
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (std::size_t j = i + 1; j < elements.size(); ++j)
            for (const Shape& a : elements[i].shapes)
                for (const Shape& b : elements[j].shapes)
                    EXPECT_FALSE(Overlap(a, b))
                        << elements[i].name << " and " << elements[j].name << " overlap";
}

TEST_P(HudLayout, KeyHintsAreReadable) {
    int hints = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto* text = dynamic_cast<const ui::Text*>(drawn[i].graphic);
        if (!text || text->gameObject().Name() != "Key") continue;
        ++hints;
        EXPECT_GE(WorstContrast(drawn, i), kReadable)
            << "\"" << text->GetText() << "\" on " << PathOf(text->gameObject());
    }
    EXPECT_GE(hints, 6) << "1 2 3 Q E Space F";
}

INSTANTIATE_TEST_SUITE_P(ScreensAndStates, HudLayout, ::testing::ValuesIn(Cases()),
                         vyr_test::CaseName<LayoutCase>);

}  // namespace
