/*
 * Builds the minimap's whole HUD under one canvas: the panel showing the camera's texture, the
 * ping menu, the zoom, enlarge, ping and close buttons, and the components that drive them.
 * BuildMinimap makes the pieces in dependency order and records each in the returned
 * MinimapObjects, whose references then wire up the later pieces. The canvas root stays inactive
 * until the wiring is done, because components such as MinimapButtonActions read their references
 * when enabled. From then on clicks go from the buttons to the zoom and ping controllers, while
 * MinimapButtonsLayout polls the shared minimap actor each frame to decide which buttons show.
 */
#include "content/minimap/minimap_hud.h"

#include "content/minimap/minimap_keys.h"
#include "content/minimap/minimap_texts.h"
#include "content/minimap/ping_templates.h"
#include "content/ui/hud_elements.h"
#include "minimap/VYR_MinimapZoom_Actor.h"
#include "minimap/VYR_MobaPingButton.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace {

namespace ui = platform::ui;
namespace MM = MOBAGame::Minimap;
using platform::GameObject;

constexpr float kBorder = 5.0f;
constexpr glm::vec4 kBorderColour{0.03f, 0.04f, 0.05f, 0.9f};
constexpr glm::vec2 kButtonSize{84.0f, 36.0f};
constexpr float kButtonGap = 8.0f;
// The top of the button column: under the play HUD's title band (8 + 66 units from the top).
constexpr float kButtonsTop = -84.0f;
constexpr glm::vec4 kButtonColour{0.05f, 0.06f, 0.08f, 0.75f};
// Both scales are multiples of the panel's normal side. BuildMinimap also works out the zoomed and
// enlarged positions from them, so scale and position change together.
constexpr float kZoomedScale = 1.5f;
constexpr float kEnlargedScale = 3.0f;
// Distance from the menu's centre to each button's centre. Neighbouring centres lie about 110
// apart (78 times the square root of 2), so buttons 70 wide leave about 40 between them; a smaller
// radius or a larger button eats into that gap.
constexpr float kMenuRadius = 78.0f;
constexpr float kMenuButton = 70.0f;
constexpr glm::vec2 kViewSquare{44.0f, 26.0f};

// Fills the parent with centred text. The English text is set first, so the label reads properly
// even when no localization service exists. Raycasts are off so that the text doesn't catch the
// pointer in front of the button it labels.
ui::Text& Label(platform::World& world, GameObject& parent, MinimapText text, int size) {
    ui::RectTransform& r = ui::CreateUiObject(world, "Label", parent);
    ui::StretchToParent(r);
    ui::Text& label = r.gameObject().AddComponent<ui::Text>();
    label.SetText(std::string(text.english));
    label.SetFontSize(size);
    label.SetAlignment(ui::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    // In the player's language, again at every switch (English without the service).
    if (platform::Localization::Of(world))
        r.gameObject().AddComponent<ui::LocalizedText>().SetEntry(kMinimapTable,
                                                                  std::string(text.key));
    return label;
}

// Anchor and pivot are both the top-right corner, so `position` is where the button's own
// top-right corner goes, measured from the parent's; negative values move it left and down.
ui::Button& ButtonAt(platform::World& world, const char* name, GameObject& parent,
                     glm::vec2 position, MinimapText text) {
    ui::RectTransform& r =
        PlaceHudElement(world, name, parent, {1, 1}, {1, 1}, position, kButtonSize);
    AddHudImage(r, "panel", kButtonColour, true);
    Label(world, r.gameObject(), text, 15);
    return r.gameObject().AddComponent<ui::Button>();
}

/// Four bars around the panel, outside it, so the picture fills the panel exactly (its
/// corners are the camera's view corners).
void Border(platform::World& world, ui::RectTransform& panel) {
    // Positions count from the panel's lower-left corner. The two horizontal bars run 5 past each
    // end and so cover the corners; the vertical ones span just the panel's side, so the
    // translucent bars don't overlap and darken there. As children of the panel the bars follow
    // its scale: at 1.5 they are 7.5 thick.
    const float side = kMinimapSide;
    const struct {
        glm::vec2 position, size;
    } bars[] = {{{-kBorder, -kBorder}, {side + 2 * kBorder, kBorder}},
                {{-kBorder, side}, {side + 2 * kBorder, kBorder}},
                {{-kBorder, 0.0f}, {kBorder, side}},
                {{side, 0.0f}, {kBorder, side}}};
    for (const auto& bar : bars)
        AddHudImage(PlaceHudElement(world, "Border", panel.gameObject(), {0, 0}, {0, 0},
                                    bar.position, bar.size),
                    "square", kBorderColour, false);
}

// Builds the menu hidden, with one button per ping look. The pivot is the centre, so putting the
// menu at a point spreads the buttons evenly around it. The actor must exist already, since each
// button keeps a reference to it.
ui::RectTransform& PingMenu(platform::World& world, GameObject& root,
                            MM::VYR_Minimap_Actor& actor) {
    ui::RectTransform& menu = PlaceHudElement(world, "PingMenu", root, {0, 0}, {0.5f, 0.5f}, {0, 0},
                                              glm::vec2(2.0f * (kMenuRadius + kMenuButton)));
    // Up, right, down, left around the finger, in the templates' order.
    const glm::vec2 places[] = {
        {0, kMenuRadius}, {kMenuRadius, 0}, {0, -kMenuRadius}, {-kMenuRadius, 0}};
    std::size_t i = 0;
    for (const PingLook& look : PingLooks()) {
        const std::string name = "Ping" + std::string(MM::EMobaPingName(look.ping));
        // The index wraps at four, so a fifth look would land on top of the first, at the upper
        // place. Adding a look needs another place and a matching modulus.
        ui::RectTransform& r =
            PlaceHudElement(world, name.c_str(), menu.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                            places[i++ % 4], glm::vec2(kMenuButton));
        // The multiplication leaves the look's colour alone and scales only its alpha, to 85
        // percent of what the look gives.
        AddHudImage(r, "circle", look.colour * glm::vec4(1, 1, 1, 0.85f), true);
        ui::Text& label = Label(world, r.gameObject(), PingLabel(look.ping), 13);
        label.SetColor({0.02f, 0.02f, 0.03f, 1.0f});
        auto& button = r.gameObject().AddComponent<MM::VYR_MobaPingButton>();
        button._actor = platform::Ref<MM::VYR_Minimap_Actor>(&actor);
        button.mobaPingType = look.ping;
    }
    // Switched off on the menu itself, so that activating the canvas root at the end of
    // BuildMinimap doesn't open it.
    menu.gameObject().SetActive(false);
    return menu;
}

// Describes the notice without creating it; the objects appear when `build` runs on a new one. The
// lambda captures nothing, so the template can outlive this call and be built repeatedly. The
// notice is centred 70 percent of the way up its parent.
platform::ObjectTemplate NoticeTemplate() {
    platform::ObjectTemplate t;
    t.name = "PingNotice";
    t.build = [](GameObject& o) {
        auto& r = o.AddComponent<ui::RectTransform>();
        r.SetAnchors({0.5f, 0.7f}, {0.5f, 0.7f});
        r.SetPivot({0.5f, 0.5f});
        r.SetSizeDelta({360.0f, 54.0f});
        AddHudImage(r, "panel", {0.1f, 0.02f, 0.02f, 0.8f}, false);
        ui::Text& text = Label(o.world(), o, MinimapTexts::kTooManyPings, 26);
        text.SetColor({1.0f, 0.8f, 0.7f, 1.0f});
    };
    return t;
}

/// While zoomed only the Close button shows, beside the zoomed panel's lower-left corner (clear
/// of the title band on every screen shape).
class MinimapButtonsLayout : public platform::Component {
  public:
    platform::Ref<MM::VYR_Minimap_Actor> actor;
    platform::Ref<MM::VYR_MinimapZoom_Actor> layout;
    platform::Ref<GameObject> pingButton;

  protected:
    // Sets visibility from the actor's state each frame instead of reacting to clicks, so the
    // buttons are right whichever route changed the zoom. It works late in the frame, so Close is
    // placed after that frame's ordinary updates.
    void LateUpdate() override {
        const MM::VYR_Minimap_Actor* a = actor.Get();
        const MM::VYR_MinimapZoom_Actor* l = layout.Get();
        if (!a || !l) return;
        const bool zoomed = a->IsZoomed();
        for (GameObject* o :
             {l->_zoomInButton.Get(), l->miniMapBlankBackground.Get(), pingButton.Get()})
            if (o) o->SetActive(!zoomed);
        // Visibility is settled before the panel is looked up, so a missing panel costs only
        // Close's placement, not its showing or hiding.
        GameObject* close = l->_zoomOutButton.Get();
        if (!close) return;
        close->SetActive(zoomed);
        const ui::RectTransform* panel = a->MinimapRectTransform().Get();
        auto* closeRect = close->GetComponent<ui::RectTransform>();
        if (!zoomed || !panel || !closeRect) return;
        const std::array<glm::vec3, 4> corners = panel->WorldCorners();
        // Corner 0 is the panel's lower-left in world space, read anew each frame because plain
        // zoom and enlarging put it in different places. Close has its pivot at its lower-right
        // corner, so it ends 8 to the left of the panel, with their bottoms level.
        closeRect->SetPosition({corners[0].x - kButtonGap, corners[0].y, 0.0f});
    }
};

/// What the buttons do. Close is EnlargeMinimap on the zoomed panel: it clears IsEnlarged as
/// it zooms out, so the next zoom is a plain one.
class MinimapButtonActions : public platform::Component {
  public:
    // Raw pointers only for the length of the Bind call, which turns them into references that can
    // be checked later.
    struct Buttons {
        ui::Button *zoomIn, *zoomOut, *enlarge, *ping;
    };
    // Must run before the component is first enabled: OnEnable subscribes only through references
    // that are already set. BuildMinimap ensures this by calling it while the root is inactive.
    void Bind(Buttons buttons, MM::VYR_MinimapZoom_Controller& zoom,
              MM::VYR_MinimapPing_Controller& ping) {
        _zoomIn = platform::Ref<ui::Button>(buttons.zoomIn);
        _zoomOut = platform::Ref<ui::Button>(buttons.zoomOut);
        _enlarge = platform::Ref<ui::Button>(buttons.enlarge);
        _pingButton = platform::Ref<ui::Button>(buttons.ping);
        _zoom = platform::Ref<MM::VYR_MinimapZoom_Controller>(&zoom);
        _ping = platform::Ref<MM::VYR_MinimapPing_Controller>(&ping);
    }

  protected:
    void OnEnable() override {
        // Close and Enlarge make the same call, and the panel's state decides its direction.
        // MinimapButtonsLayout shows just one of the two at a time, so the label matches what the
        // click does.
        On(_zoomIn, [](Zoom& z, Ping&) { z.ZoomIn(); });
        On(_zoomOut, [](Zoom& z, Ping&) { z.EnlargeMinimap(); });
        On(_enlarge, [](Zoom& z, Ping&) { z.EnlargeMinimap(); });
        On(_pingButton, [](Zoom&, Ping& p) { p.ExecutePlayerPositionPing(); });
    }

  private:
    using Zoom = MM::VYR_MinimapZoom_Controller;
    using Ping = MM::VYR_MinimapPing_Controller;
    // Subscribes `action` to a button's click, or does nothing when the button or either
    // controller is missing. The controllers are looked up again at click time, so a click after
    // one has gone is ignored rather than reaching a dead object.
    template <class Fn>
    void On(const platform::Ref<ui::Button>& button, Fn action) {
        ui::Button* b = button.Get();
        if (!b || !_zoom || !_ping) return;
        Listen(b->onClick, [this, action] {
            Zoom* zoom = _zoom.Get();
            Ping* ping = _ping.Get();
            if (zoom && ping) action(*zoom, *ping);
        });
    }

    platform::Ref<ui::Button> _zoomIn, _zoomOut, _enlarge, _pingButton;
    platform::Ref<MM::VYR_MinimapZoom_Controller> _zoom;
    platform::Ref<MM::VYR_MinimapPing_Controller> _ping;
};

}  // namespace

// Returns references to the built parts, not ownership; the world holds the objects. The order
// matters, as each step uses `out` fields filled by earlier ones: the ping controller, for
// example, needs the camera, the menu and the ping view.
MinimapObjects BuildMinimap(platform::World& world, std::shared_ptr<SO_LoadingData> loadingData,
                            const MinimapView& view, int sortingOrder) {
    MinimapObjects out;
    platform::Camera& camera = BuildMinimapCamera(world, loadingData, view);
    out.camera = platform::Ref<platform::Camera>(&camera);

    ui::Canvas& canvas = CreateHudCanvas(world, kMinimapHudCanvas, sortingOrder);
    GameObject& root = canvas.gameObject();
    out.canvas = platform::Ref<ui::Canvas>(&canvas);
    // Built inactive: every component wakes and subscribes once its references are set.
    root.SetActive(false);

    auto& actor = root.AddComponent<MM::VYR_Minimap_Actor>();
    out.actor = platform::Ref<MM::VYR_Minimap_Actor>(&actor);
    // Anchored at the canvas's top-right with a lower-left pivot, the panel starts one inset plus
    // one side in from that corner, which leaves exactly the inset free above and to the right.
    const glm::vec2 corner(-kMinimapInset - kMinimapSide);
    ui::RectTransform& panel = PlaceHudElement(world, kMinimapPanel, root, {1, 1}, {0, 0}, corner,
                                               glm::vec2(kMinimapSide));
    // The image names the texture the minimap camera draws into, and plain white shows the picture
    // untinted.
    AddHudImage(panel, kMinimapTexture, glm::vec4(1.0f), true);
    Border(world, panel);
    out.panel = platform::Ref<ui::RectTransform>(&panel);

    // A drag moves the view; the square shows where.
    ui::RectTransform& square =
        PlaceHudElement(world, "CameraViewSquare", root, {0, 0}, {0.5f, 0.5f}, {0, 0}, kViewSquare);
    AddHudImage(square, "panel", {1.0f, 1.0f, 1.0f, 0.35f}, false);
    square.gameObject().SetActive(false);
    out.viewSquare = platform::Ref<ui::RectTransform>(&square);
    GameObject& dragPoint = world.CreateObject("MinimapDragPoint");
    out.dragPoint = platform::Ref<GameObject>(&dragPoint);

    ui::RectTransform& menu = PingMenu(world, root, actor);
    out.pingMenu = platform::Ref<ui::RectTransform>(&menu);

    // Zoomed: 1.5 times in the corner. Enlarged: 3 times, along the right edge, centred.
    const float enlarged = kMinimapSide * kEnlargedScale;
    // A marker with no size or image: only its position counts. Starting half the enlarged side
    // below mid-height, the panel grows up from its lower-left pivot to equally far above it, so
    // it ends up vertically centred.
    ui::RectTransform& enlargedPlace =
        PlaceHudElement(world, "EnlargedMapPlace", root, {1, 0.5f}, {0, 0},
                        {-kMinimapInset - enlarged, -enlarged * 0.5f}, glm::vec2(0.0f));
    actor._enlargedMapPositionReference = platform::Ref<ui::RectTransform>(&enlargedPlace);
    actor.SetMinimapRectTransform(&panel);
    actor.SetPingTemplates(BuildPingTemplates());
    actor.SetDefaultScale(glm::vec3(1.0f));
    actor.SetDefaultAnchoredPosition(corner);
    actor.SetZoomedScale({kZoomedScale, kZoomedScale, 1.0f});
    actor.SetZoomedToTheRightScale({kEnlargedScale, kEnlargedScale, 1.0f});
    // The pivot stays at the lower-left, so scaling alone would push the panel off the top and
    // right. Moving it to minus the inset minus 1.5 sides cancels that: adding the 1.5 sides of
    // width lands the right edge back at the inset, as before zooming.
    actor.SetZoomedAnchoredPosition(glm::vec2(-kMinimapInset - kMinimapSide * kZoomedScale));

    auto& drag = panel.gameObject().AddComponent<MM::VYR_CameraViewDrag_Controller>();
    drag._actor = out.actor;
    drag.minimapDragPoint = out.dragPoint;
    drag.cameraViewSquare = out.viewSquare;
    out.drag = platform::Ref<MM::VYR_CameraViewDrag_Controller>(&drag);

    auto& pingView = root.AddComponent<MM::VYR_MinimapPing_View>();
    pingView._actor = out.actor;
    pingView.pingNotifier = NoticeTemplate();
    pingView.notifierParent = platform::Ref<platform::GameObject>(&root);
    // Names the same text entry that NoticeTemplate puts on its label, so the two must change
    // together.
    pingView.notifierTable = kMinimapTable;
    pingView.notifierKey = std::string(MinimapTexts::kTooManyPings.key);
    out.pingView = platform::Ref<MM::VYR_MinimapPing_View>(&pingView);
    auto& ping = panel.gameObject().AddComponent<MM::VYR_MinimapPing_Controller>();
    ping._actor = out.actor;
    ping._view = out.pingView;
    ping.PingMenu = out.pingMenu;
    ping.MiniMapCamera = out.camera;
    out.ping = platform::Ref<MM::VYR_MinimapPing_Controller>(&ping);

    auto& zoom = root.AddComponent<MM::VYR_MinimapZoom_Controller>();
    zoom._actor = out.actor;
    out.zoom = platform::Ref<MM::VYR_MinimapZoom_Controller>(&zoom);

    // The buttons, in a column left of the panel, below the title band of the top-left corner
    // (on a narrow screen the two reach over each other's width).
    const float column = -kMinimapInset - kMinimapSide - kBorder - kButtonGap;
    // One button height plus the gap, 44, so the tops lie at -84, -128 and -172.
    const float row = kButtonSize.y + kButtonGap;
    ui::Button& zoomIn =
        ButtonAt(world, "MinimapZoomIn", root, {column, kButtonsTop}, MinimapTexts::kZoom);
    ui::Button& enlarge = ButtonAt(world, "MinimapEnlarge", root, {column, kButtonsTop - row},
                                   MinimapTexts::kEnlarge);
    ui::Button& pingButton = ButtonAt(world, "MinimapPingButton", root,
                                      {column, kButtonsTop - 2 * row}, MinimapTexts::kPing);
    // Shares the Zoom button's place, which is harmless because the two are never shown together
    // and the layout moves Close once the panel is zoomed.
    ui::Button& zoomOut =
        ButtonAt(world, "MinimapZoomOut", root, {column, kButtonsTop}, MinimapTexts::kClose);
    // Beside the zoomed panel's lower-left corner (MinimapButtonsLayout places it).
    zoomOut.GetComponent<ui::RectTransform>()->SetPivot({1.0f, 0.0f});
    zoomOut.gameObject().SetActive(false);
    root.AddComponent<MinimapButtonActions>().Bind({&zoomIn, &zoomOut, &enlarge, &pingButton}, zoom,
                                                   ping);

    auto& zoomLayout = root.AddComponent<MM::VYR_MinimapZoom_Actor>();
    zoomLayout._zoomInButton = platform::Ref<GameObject>(&zoomIn.gameObject());
    zoomLayout._zoomOutButton = platform::Ref<GameObject>(&zoomOut.gameObject());
    zoomLayout.zoomedToTherightPlacement = platform::Ref<ui::RectTransform>(&enlargedPlace);
    zoomLayout.rectTransform = out.panel;
    // The Enlarge button fills this slot, and it is through here that MinimapButtonsLayout hides
    // it while zoomed.
    zoomLayout.miniMapBlankBackground = platform::Ref<GameObject>(&enlarge.gameObject());
    auto& buttonsLayout = root.AddComponent<MinimapButtonsLayout>();
    buttonsLayout.actor = out.actor;
    buttonsLayout.layout = platform::Ref<MM::VYR_MinimapZoom_Actor>(&zoomLayout);
    buttonsLayout.pingButton = platform::Ref<GameObject>(&pingButton.gameObject());

    // Everything on the root and the panel wakes here, so any new reference must be set above this
    // line.
    root.SetActive(true);

    // The keys live on an object of their own, outside the canvas, and get the same
    // inactive-then-active treatment. They wake after the root, when the controllers they call are
    // already awake.
    GameObject& keysObject = world.CreateObject("MinimapKeys");
    keysObject.SetActive(false);
    auto& keys = keysObject.AddComponent<MinimapKeys>();
    keys.zoom = out.zoom;
    keys.ping = out.ping;
    keysObject.SetActive(true);
    return out;
}

}  // namespace VYR::Content
