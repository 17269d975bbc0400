/*
 * Builds the ability bar's object tree in code and wires it for touch and keyboard.
 * BuildAbilityBar makes the canvas, one cancel area and one notice that the ability buttons share,
 * then calls Button for each slot; Button assembles the face, its child images and texts and its
 * components, and hands the collected Parts to Configure. Overlays come after the buttons and
 * extend Parts already configured. The key table is resolved last, because it looks buttons up by
 * slot name in the result being filled. The root is inactive while parts are added and activated
 * at the end.
 */
#include "hud/abilitybar/AbilityBarLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "actors/abilities/AbilityInputSlots.h"
#include "hud/abilitybar/AbilityAimStick.h"
#include "hud/abilitybar/AbilityButtonCaption.h"
#include "hud/abilitybar/InfoPopButton.h"
#include "hud/abilitybar/NoticeFade.h"
#include "hud/abilitybar/VYR_AbilityDescription_View.h"
#include "hud/abilitybar/VYR_AbilityLevelIndicator_View.h"
#include "hud/abilitybar/VYR_AbilityRefusal_View.h"
#include "hud/icons/AbilityIcons.h"
#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using Slot = VYR_EAbilityInputType;

// Canvas units: with the match set to height, a screen 1080 pixels high scales the bar by 1080 /
// 720 = 1.5, whatever its width.
constexpr glm::vec2 kReference{1280.0f, 720.0f};
// The lower-right corner as an anchor, so positions on the root have negative x to the left and
// positive y upwards.
constexpr glm::vec2 kCorner{1.0f, 0.0f};
constexpr glm::vec4 kFace{0.08f, 0.09f, 0.11f, 0.82f};
constexpr glm::vec4 kRim{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec4 kDisabled{0.0f, 0.0f, 0.0f, 0.62f};
constexpr glm::vec4 kSweep{1.0f, 1.0f, 1.0f, 0.28f};
constexpr glm::vec4 kLevelUp{1.0f, 0.85f, 0.25f, 0.95f};
constexpr glm::vec4 kCancel{0.85f, 0.18f, 0.16f, 0.8f};
constexpr glm::vec4 kOverlayFace{0.16f, 0.10f, 0.04f, 0.92f};
constexpr glm::vec4 kOverlayRim{1.0f, 0.78f, 0.3f, 0.95f};
constexpr float kHoldForDescription = 0.6f;

constexpr glm::vec4 kKeycap{0.05f, 0.06f, 0.08f, 1.0f};
constexpr glm::vec4 kKeycapText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kBadge = 28.0f;
constexpr float kBadgeGap = 2.0f;
/// Round faces are hit only inside their circle, so badges just outside them stay apart.
constexpr float kRoundHit = 0.5f;

struct ButtonSpec {
    Slot slot;
    glm::vec2 centre;
    float size;
    // Decides only the keycap: null draws none, and keyLabel replaces the text when set. What the
    // keyboard triggers comes from kKeyBindings, so the two must be kept in step.
    const char* key;  ///< the label of its keyboard key, or null
    const char* keyLabel = nullptr;
    /// Where the "+" sits, just outside the face: degrees counter-clockwise from the right.
    float badgeAngle = 135.0f;
};

/// The point at `degrees` on a circle of `radius` around the origin.
glm::vec2 AtAngle(float degrees, float radius) {
    const float a = glm::radians(degrees);
    return radius * glm::vec2(std::cos(a), std::sin(a));
}

ui::RectTransform& Place(platform::World& world, const std::string& name, GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    ui::RectTransform& r = ui::CreateUiObject(world, name, parent);
    // Both anchors on one point make the size delta the actual size, and the middle pivot makes
    // the position the object's centre, as the layout's coordinates assume.
    r.SetAnchors(anchor, anchor);
    r.SetPivot(glm::vec2(0.5f));
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

// Raycasts are off unless asked for, so the rims, icons and sweeps laid over a face let presses
// through to it.
ui::Image& AddImage(GameObject& o, const char* sprite, glm::vec4 colour, bool raycast = false) {
    ui::Image& image = o.AddComponent<ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(colour);
    image.SetRaycastTarget(raycast);
    return image;
}

ui::Text& AddText(platform::World& world, const std::string& name, GameObject& parent,
                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int fontSize,
                  ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter) {
    ui::Text& t =
        Place(world, name, parent, anchor, position, size).gameObject().AddComponent<ui::Text>();
    t.SetFontSize(fontSize);
    t.SetAlignment(alignment);
    t.SetRaycastTarget(false);
    return t;
}

/// A readable key hint: light text on an opaque dark chip at the face's lower right, so it
/// reads the same over the rim, the icon and the world.
void Keycap(platform::World& world, GameObject& face, float faceSize, const char* label) {
    // 8 units a character plus 6 of padding, but at least 18: "1" gives 14 and is raised to 18,
    // "Space" gives 46.
    const float width = std::max(18.0f, 8.0f * static_cast<float>(std::strlen(label)) + 6.0f);
    // On an 80-unit face this is (24.8, -24.8), about 35 from the middle, so the chip's centre
    // stays within the 40-unit radius.
    const glm::vec2 at = glm::vec2(0.62f, -0.62f) * (faceSize * 0.5f);
    auto& chip = Place(world, "Keycap", face, {0.5f, 0.5f}, at, {width, 17.0f}).gameObject();
    AddImage(chip, "panel", kKeycap);
    ui::Text& key = AddText(world, "Key", chip, {0.5f, 0.5f}, {0, 0}, {width, 17.0f}, 13);
    key.SetText(label);
    key.SetColor(kKeycapText);
}

ui::Image& RoundFace(GameObject& o, glm::vec4 colour) {
    ui::Image& face = AddImage(o, "circle", colour, true);
    face.SetAlphaHitTestMinimumThreshold(kRoundHit);
    return face;
}

// The enum value indexes the name table, so the table must follow the enum's order. The names also
// go into object names and control paths, and AbilityBarObjects::Button is searched with them.
std::string SlotName(Slot slot) {
    return std::string(Actors::Abilities::kAbilityInputNames[static_cast<std::size_t>(slot)]);
}

/// The description panel of one button, hidden, left of the bar.
GameObject& DescriptionPanel(platform::World& world, GameObject& root,
                             Hud::VYR_AbilityButton& button) {
    // Parented to the root, not to the button, so the panels of all buttons share one place: x
    // from -880 to -500 and y from 95 to 245, above the spell buttons, whose tops reach 72.
    ui::RectTransform& panel = Place(world, button.gameObject().Name() + "Description", root,
                                     kCorner, {-690.0f, 170.0f}, {380.0f, 150.0f});
    AddImage(panel.gameObject(), "panel", {0.02f, 0.03f, 0.05f, 0.9f});
    auto& view = panel.gameObject().AddComponent<Hud::VYR_AbilityDescription_View>();
    view.SetAbilityButton(&button);
    GameObject& p = panel.gameObject();
    auto& thumb = Place(world, "Thumbnail", p, {0, 1}, {36, -36}, {48, 48}).gameObject();
    // The same drawing as the button's icon: the view sets the ability's Icon on it.
    view._abilityThumbnail = &AddImage(thumb, "", glm::vec4(1.0f));
    view._abilityName =
        &AddText(world, "Name", p, {0, 1}, {200, -24}, {260, 30}, 22, ui::TextAnchor::MiddleLeft);
    view._coolDown = &AddText(world, "Cooldown", p, {0, 1}, {140, -52}, {140, 22}, 15,
                              ui::TextAnchor::MiddleLeft);
    view._manaCost =
        &AddText(world, "Mana", p, {0, 1}, {270, -52}, {120, 22}, 15, ui::TextAnchor::MiddleLeft);
    view._abilityDescription = &AddText(world, "Description", p, {0.5f, 0.5f}, {0, -30}, {356, 70},
                                        15, ui::TextAnchor::UpperLeft);
    p.SetActive(false);
    return p;
}

/// The sub-ability keys: the first and the second sub-ability of whichever slot shows them.
constexpr const char* kSubAbilityKeys[] = {"4", "5"};

/// The overlay button of a cast slot, the second press of an ability that has one (Jelina's
/// dash to her eye): over the slot's button, as large, hidden until the ability shows it; its
/// click is the button's overlay launch, and the first sub-ability key presses it too.
ui::Button& Overlay(platform::World& world, GameObject& root, const ButtonSpec& spec,
                    Hud::VYR_AbilityButton& button) {
    ui::RectTransform& r = Place(world, "Overlay_" + SlotName(spec.slot), root, kCorner,
                                 spec.centre, glm::vec2(spec.size));
    GameObject& o = r.gameObject();
    RoundFace(o, kOverlayFace);
    auto& click = o.AddComponent<ui::Button>();
    AddImage(Place(world, "Rim", o, {0.5f, 0.5f}, {0, 0}, glm::vec2(spec.size)).gameObject(),
             "ring", kOverlayRim);
    auto& icon =
        Place(world, "Icon", o, {0.5f, 0.5f}, {0, 0}, glm::vec2(spec.size * 0.6f)).gameObject();
    // Starts from the button's current parts, so the set passed to Configure still carries the
    // face, icon and sub-abilities wired earlier.
    Hud::VYR_AbilityButton::Parts parts = button.GetParts();
    parts.overlaySubAbility = &o;
    parts.overlayButton = &click;
    parts.overlayImage = &AddImage(icon, "", glm::vec4(1.0f));
    Keycap(world, o, spec.size, kSubAbilityKeys[0]);
    button.Configure(std::move(parts));
    o.SetActive(false);
    return click;
}

Hud::VYR_AbilityButton& Button(platform::World& world, GameObject& root, const ButtonSpec& spec,
                               Hud::VYR_CancelAbilityCast_Button& cancel, ui::Text& notice,
                               platform::Animator& noticeAnimator) {
    const std::string slot = SlotName(spec.slot);
    ui::RectTransform& face =
        Place(world, "AbilityButton_" + slot, root, kCorner, spec.centre, glm::vec2(spec.size));
    GameObject& o = face.gameObject();
    RoundFace(o, kFace);
    auto& faceButton = o.AddComponent<ui::Button>();

    Hud::VYR_AbilityButton::Parts parts;
    parts.inputType = Actors::Abilities::AbilityInputSlot(spec.slot);
    parts.abilityButton = &faceButton;
    auto& rim = Place(world, "Rim", o, {0.5f, 0.5f}, {0, 0}, glm::vec2(spec.size)).gameObject();
    AddImage(rim, "ring", kRim);
    auto& icon =
        Place(world, "Icon", o, {0.5f, 0.5f}, {0, 4}, glm::vec2(spec.size * 0.5f)).gameObject();
    // The bound ability's Icon names its drawing (hud/icons/AbilityIcons); white keeps its colours.
    parts.abilityIconImage = &AddImage(icon, "", glm::vec4(1.0f));
    icon.SetActive(false);  // until an ability with an icon is bound

    auto& sweep =
        Place(world, "Cooldown", o, {0.5f, 0.5f}, {0, 0}, glm::vec2(spec.size)).gameObject();
    ui::Image& sweepImage = AddImage(sweep, "circle", kSweep);
    sweepImage.SetType(ui::ImageType::Filled);
    sweepImage.SetFillMethod(ui::FillMethod::Radial360);
    parts.coolDownImage = &sweepImage;
    parts.coolDownAnimation = &sweep.AddComponent<platform::Animator>();
    parts.cooldownButtonDefaultColor = kSweep;
    sweep.SetActive(false);

    auto& disabled =
        Place(world, "Disabled", o, {0.5f, 0.5f}, {0, 0}, glm::vec2(spec.size)).gameObject();
    // Children are drawn in the order they are made, so this cover lies over the rim, icon and
    // sweep, while the caption, level and keycap made below stay readable above it.
    AddImage(disabled, "circle", kDisabled);
    parts.abilityDisableImage = &disabled;  // shown until bound: an empty slot reads as off

    auto& caption = o.AddComponent<AbilityButtonCaption>();
    // The 120-unit attack button gets 15; the other sizes used here (80, 56, 46 and 40) get 12.
    const int captionSize = spec.size >= 100.0f ? 15 : 12;
    caption.name = &AddText(world, "Caption", o, {0.5f, 0.0f}, {0, -10}, {spec.size + 40.0f, 18.0f},
                            captionSize);
    caption.level =
        &AddText(world, "Level", o, {0.5f, 0.5f}, {0, -spec.size * 0.28f}, {spec.size, 16.0f}, 12);
    if (spec.key) Keycap(world, o, spec.size, spec.keyLabel ? spec.keyLabel : spec.key);

    // Half the face, half the badge and the gap put the badge of an 80-unit face 40 + 14 + 2 = 56
    // from the face's centre, leaving 2 units between the circles.
    const glm::vec2 badgeAt =
        AtAngle(spec.badgeAngle, spec.size * 0.5f + kBadge * 0.5f + kBadgeGap);
    auto& levelUp =
        Place(world, "LevelUp", o, {0.5f, 0.5f}, badgeAt, glm::vec2(kBadge)).gameObject();
    RoundFace(levelUp, kLevelUp);
    parts.levelUpButton = &levelUp.AddComponent<ui::Button>();
    AddText(world, "Plus", levelUp, {0.5f, 0.5f}, {0, 1}, glm::vec2(kBadge), 20)
        .SetText("<b>+</b>");
    levelUp.SetActive(false);

    auto& pip = Place(world, "LevelPip", o, {0.5f, 1.0f}, {0, 6}, {12, 6}).gameObject();
    auto& pips = o.AddComponent<Hud::VYR_AbilityLevelIndicator_View>();
    pips._image = &AddImage(pip, "panel", glm::vec4(1.0f));
    pips._sprites = {"panel", "panel", "panel", "panel", "panel"};

    parts.cancelCastButton = &cancel;
    parts.abilityNotReadyDescription = &notice;
    parts.abilityNotReadyAnimator = &noticeAnimator;

    auto& button = o.AddComponent<Hud::VYR_AbilityButton>();
    // The local parts are moved away here, so later wiring that needs one of them reads it back
    // through GetParts, as the refusal view does for the icon.
    button.Configure(std::move(parts));
    caption.button = &button;
    pips._button = &button;
    auto& refusal = o.AddComponent<Hud::VYR_AbilityRefusal_View>();
    refusal._button = &button;
    refusal._images = {o.GetComponent<ui::Image>(), button.GetParts().abilityIconImage};

    auto& stick = o.AddComponent<Hud::AbilityAimStick>();
    // The sticks of all buttons write the same aim control, while the slot control below differs
    // by button and tells which slot is held.
    stick.SetControlPath(platform::control_paths::VirtualStick(Input::kAbilityTargetting));
    stick.SlotControlPath = platform::control_paths::VirtualButton(slot);

    auto& info = o.AddComponent<Hud::InfoPopButton>();
    info._timeIntervalForUsage = kHoldForDescription;
    info._abilityButton = &button;
    info._descriptionPanel = &DescriptionPanel(world, root, button);
    return button;
}

/// A key and the buttons it presses, the first shown and bound of them (see AbilityBarKeys).
struct KeyBinding {
    const char* key;
    std::vector<Slot> slots;
};
// Order within a row matters: AbilityBarKeys takes the first target shown and bound, so a
// secondary form stands before its main form. With sub-abilities of both C1 and C2 shown and no
// overlay, key 4 presses C1's.
const KeyBinding kKeyBindings[] = {
    {"1", {Slot::C1_SECONDARY, Slot::C1}},
    {"2", {Slot::C2_SECONDARY, Slot::C2}},
    {"3", {Slot::C3_SECONDARY, Slot::C3}},
    {kSubAbilityKeys[0], {Slot::C1_SUB_1, Slot::C2_SUB_1, Slot::C3_SUB_1}},
    {kSubAbilityKeys[1], {Slot::C1_SUB_2, Slot::C2_SUB_2, Slot::C3_SUB_2}},
    {"q", {Slot::S}},
    {"e", {Slot::T}},
    {"space", {Slot::AA}},
    {"f", {Slot::M}},
};

}  // namespace

// Searches the buttons in the order they were added, skipping those that no longer exist or have
// no input type; an unknown slot gives null.
Hud::VYR_AbilityButton* AbilityBarObjects::Button(std::string_view slot) const {
    for (const auto& ref : buttons)
        if (Hud::VYR_AbilityButton* b = ref.Get();
            b && b->InputType() && b->InputType()->InputName == slot)
            return b;
    return nullptr;
}

AbilityBarObjects BuildAbilityBar(platform::World& world,
                                  std::shared_ptr<SO_LoadingData> loadingData, int sortingOrder) {
    ui::Canvas& canvas = ui::CreateCanvas(world, kAbilityBarCanvas,
                                          ui::RenderMode::ScreenSpaceOverlay, sortingOrder);
    canvas.SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(kReference);
    canvas.SetMatchWidthOrHeight(1.0f);
    GameObject& root = canvas.gameObject();
    Hud::Icons::InstallAbilityIcons(world);
    // Built inactive: every part is wired before its components first enable.
    root.SetActive(false);
    AbilityBarObjects out;
    out.canvas = &canvas;

    ui::RectTransform& cancelRect =
        Place(world, "CancelCast", root, kCorner, {-420.0f, 190.0f}, {84.0f, 84.0f});
    RoundFace(cancelRect.gameObject(), kCancel);
    AddText(world, "CancelLabel", cancelRect.gameObject(), {0.5f, 0.5f}, {0, 0}, {84, 30}, 26)
        .SetText("<b>X</b>");
    auto& cancel = cancelRect.gameObject().AddComponent<Hud::VYR_CancelAbilityCast_Button>();
    cancelRect.gameObject().SetActive(false);
    out.cancelArea = &cancel;

    ui::Text& notice =
        AddText(world, "AbilityNotice", root, kCorner, {-420.0f, 260.0f}, {420.0f, 30.0f}, 22);
    // The last component is alpha: the notice starts fully transparent, so it stays unseen without
    // its object being inactive.
    notice.SetColor({1.0f, 0.55f, 0.45f, 0.0f});
    auto& noticeAnimator = notice.gameObject().AddComponent<platform::Animator>();
    auto& fade = notice.gameObject().AddComponent<NoticeFade>();
    fade.animator = &noticeAnimator;
    fade.text = &notice;

    auto& bar = root.AddComponent<Hud::AbilitiesInputsWrapper>();
    bar._loadingData = std::move(loadingData);
    out.bar = &bar;
    auto& keys = root.AddComponent<Hud::AbilityBarKeys>();
    out.keys = &keys;

    // Enters each button in two lists: the wrapper's list for its group, and out.buttons, which
    // the key table searches later. A hidden button is still registered in both.
    const auto add = [&](const ButtonSpec& spec, Hud::AbilitiesInputsWrapper::ButtonList& list,
                         bool shown = true) -> Hud::VYR_AbilityButton& {
        Hud::VYR_AbilityButton& b = Button(world, root, spec, cancel, notice, noticeAnimator);
        list.emplace_back(&b);
        out.buttons.emplace_back(&b);
        if (!shown) b.gameObject().SetActive(false);
        return b;
    };

    // The cast slots in an arc around the attack button, each slot's sub-abilities just outside
    // it (the first on the left), clear of the camera stick above.
    struct CastLayout {
        glm::vec2 centre;
        float badgeAngle;
        // Measured from the lower-right corner too, not from the slot's centre; index 0 takes key
        // 4 and index 1 key 5.
        glm::vec2 subCentres[2];
        float subBadgeAngles[2];
    };
    // C1's first sub-ability is about 83 from its slot, against radii of 40 + 23 = 63, so 20 units
    // stay free. C3's badge at 225 degrees lands near (-157.6, 210.4), 67 from C2's centre and so
    // 67 - 40 - 14 = 13 clear of its edge. Moving one button means checking its neighbours this
    // way, badges included.
    const CastLayout cast[] = {
        {{-240.0f, 72.0f}, 60.0f, {{-320.0f, 50.0f}, {-310.0f, 122.0f}}, {180.0f, 135.0f}},
        {{-222.0f, 192.0f}, 60.0f, {{-300.0f, 192.0f}, {-270.0f, 265.0f}}, {180.0f, 135.0f}},
        {{-118.0f, 250.0f}, 225.0f, {{-195.0f, 290.0f}, {-45.0f, 268.0f}}, {90.0f, 90.0f}},
    };
    const char* castKeys[] = {"1", "2", "3"};
    constexpr float kCastSize = 80.0f;
    constexpr float kSubSize = 46.0f;
    std::vector<std::pair<ButtonSpec, Hud::VYR_AbilityButton*>> withOverlay;
    for (int i = 0; i < 3; ++i) {
        // Each cast slot takes four consecutive enum values: main, secondary, first and second
        // sub-ability. C2 is C1 + 4, its secondary form C1 + 5 and its sub-abilities C1 + 6 and C1
        // + 7, so reordering the enum breaks this arithmetic.
        const auto main = static_cast<Slot>(static_cast<int>(Slot::C1) + 4 * i);
        const CastLayout& at = cast[i];
        const ButtonSpec mainSpec{main, at.centre, kCastSize, castKeys[i], nullptr, at.badgeAngle};
        Hud::VYR_AbilityButton& b = add(mainSpec, bar._abilitiesInputs);
        // The secondary form takes the main button's place while the kit shows it.
        ButtonSpec secondarySpec = mainSpec;
        // The copy keeps the centre, size and key, so the secondary form covers the main one
        // exactly and shows the same keycap.
        secondarySpec.slot = static_cast<Slot>(static_cast<int>(main) + 1);
        Hud::VYR_AbilityButton& secondary = add(secondarySpec, bar._abilitiesInputs, false);
        if (auto* caption = b.gameObject().GetComponent<AbilityButtonCaption>())
            caption->coveredBy = &secondary.gameObject();
        // Taken before the sub-abilities exist and given back once both are filled in; configuring
        // this button in between would have its change overwritten.
        auto parts = b.GetParts();
        for (int s = 0; s < 2; ++s) {
            Hud::VYR_AbilityButton& sub =
                add({static_cast<Slot>(static_cast<int>(main) + 2 + s), at.subCentres[s], kSubSize,
                     kSubAbilityKeys[s], nullptr, at.subBadgeAngles[s]},
                    bar._abilitiesInputs);
            sub.gameObject().SetActive(false);
            (s == 0 ? parts.subAbility1 : parts.subAbility2) = &sub.gameObject();
        }
        b.Configure(std::move(parts));
        // Both forms get an overlay of their own, since an overlay is wired into one button's
        // parts: six in all. The spec is stored by value because it lives only for this turn of
        // the loop.
        withOverlay.emplace_back(mainSpec, &b);
        withOverlay.emplace_back(secondarySpec, &secondary);
    }
    add({Slot::S, {-490.0f, 44.0f}, 56.0f, "q", "Q", 90.0f}, bar._spellInputs);
    add({Slot::T, {-420.0f, 44.0f}, 56.0f, "e", "E", 90.0f}, bar._spellInputs);
    add({Slot::AA, {-100.0f, 100.0f}, 120.0f, "space", "Space", 135.0f}, bar._autoAttacksInputs);
    add({Slot::M, {-32.0f, 192.0f}, 40.0f, "f", "F", 135.0f}, bar._autoAttacksInputs);
    // Made last, so an overlay is drawn over its slot's button and its secondary form.
    std::vector<Hud::AbilityBarKeys::Target> overlayTargets;
    // The slot path stays empty: for an overlay target AbilityBarKeys writes no slot control, but
    // clicks the overlay on release.
    for (auto& [spec, button] : withOverlay)
        overlayTargets.push_back({button, {}, &Overlay(world, root, spec, *button)});

    for (const KeyBinding& binding : kKeyBindings) {
        // The check below compares pointers, not text, so the table row has to use
        // kSubAbilityKeys[0] itself; a separate "4" need not compare equal. Overlay targets go in
        // first and so win over the sub-abilities.
        Hud::AbilityBarKeys::Key key{platform::control_paths::Keyboard(binding.key), {}};
        // The first sub-ability key also takes the second press of a slot (Jelina's dash).
        if (binding.key == kSubAbilityKeys[0]) key.targets = overlayTargets;
        for (Slot slot : binding.slots)
            if (Hud::VYR_AbilityButton* b = out.Button(SlotName(slot)))
                key.targets.push_back(
                    {b, platform::control_paths::VirtualButton(SlotName(slot)), {}});
        keys.keys.push_back(std::move(key));
    }
    // Activation enables the components, and AbilityBarKeys creates its input actions from the
    // keys present at that moment, so a key added after this line would not be listened to.
    root.SetActive(true);
    return out;
}

}  // namespace VYR::Hud
