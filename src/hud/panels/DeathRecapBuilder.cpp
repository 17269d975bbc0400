// The death recap above the own hero panel: a title, the damage taken by type and a row of
// entries for the enemies, five to a row; hidden until the player's hero dies.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"
#include "hud/panels/hero/Portrait.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

namespace {
constexpr glm::vec2 kRecap{460.0f, 170.0f};
constexpr glm::vec2 kEntry{88.0f, 38.0f};
constexpr int kEntriesPerRow = 5;
constexpr float kEntriesTop = 84.0f;
constexpr glm::vec4 kPhysical{1.0f, 0.55f, 0.30f, 1.0f};
constexpr glm::vec4 kMagical{0.55f, 0.65f, 1.0f, 1.0f};
constexpr glm::vec4 kTrue{0.95f, 0.95f, 0.95f, 1.0f};

// Adds a caption and, right below it, the number, and returns the number's text for the view to
// write. `key` serves twice: as the string-table key of the caption and as the prefix of both
// object names, such as "PhysicalCaption" and "PhysicalDamage".
ui::Text& DamageColumn(const BuildContext& c, platform::GameObject& recap, const char* key, float x,
                       glm::vec4 colour) {
    HudLabel(c.world, std::string(key) + "Caption", recap, {x, 34}, {140, 16}, 12, key,
             ui::TextAnchor::MiddleCenter);
    ui::Text& value = Label(c.world, std::string(key) + "Damage", recap, {x, 50}, {140, 24}, 20,
                            ui::TextAnchor::MiddleCenter, colour);
    value.SetText("0");
    return value;
}

// Makes one entry and finds its cell from the number of children already in `list`, so the list
// must hold nothing but entries. The sixth entry has index 5: column 5 % 5 = 0, row 5 / 5 = 1,
// placed at (0, 40).
VYR_HeroKillerDescription_View& KillerEntry(platform::World& world, platform::GameObject& list) {
    // Counted before the new entry is added; counting afterwards would leave the first cell empty.
    const auto index = static_cast<int>(list.transform().Children().size());
    ui::RectTransform& r = PlaceTopLeft(world, "Killer", list,
                                        {(index % kEntriesPerRow) * (kEntry.x + 2.0f),
                                         (index / kEntriesPerRow) * (kEntry.y + 2.0f)},
                                        kEntry);
    Backdrop(r.gameObject(), {1.0f, 1.0f, 1.0f, 0.06f});
    const PortraitTile portrait = Portrait(world, r.gameObject(), {2, 3}, 32);
    auto& view = r.gameObject().AddComponent<VYR_HeroKillerDescription_View>();
    view._thumbnail = platform::Ref<ui::Image>(portrait.image);
    view._initial = platform::Ref<ui::Text>(portrait.initial);
    // The name starts right of the 32-wide portrait and gets 88 - 38 = 50 units, ending 2 short of
    // the entry's edge.
    view._heroName = platform::Ref<ui::Text>(
        &Label(world, "Name", r.gameObject(), {36, 0}, {kEntry.x - 38.0f, kEntry.y}, 11));
    return view;
}
}  // namespace

void BuildDeathRecap(const BuildContext& c, HudPanelsObjects& out) {
    ui::RectTransform& frame = PlaceTopLeft(c.world, "DeathRecap", c.root, {330, 446}, kRecap);
    platform::GameObject& recap = frame.gameObject();
    Backdrop(recap);
    HudLabel(c.world, "Title", recap, {12, 6}, {436, 24}, 18, "RecapTitle",
             ui::TextAnchor::MiddleLeft, kTextColour);
    // The view sits on the canvas root and not on the recap, because the recap is switched off
    // below and a view on an inactive object would not wake to hear the death event.
    auto& view = c.root.AddComponent<VYR_DeathRecap_View>();
    view._loadingData = c.loadingData;
    view._deathRecapContainer = platform::Ref<platform::GameObject>(&recap);
    // Three columns of 140 with gaps of 10 start at 10, 160 and 310, so the last ends at 450 in
    // the 460-wide frame.
    view._physicalDamageTMP =
        platform::Ref<ui::Text>(&DamageColumn(c, recap, "Physical", 10, kPhysical));
    view._magicalDamageTMP =
        platform::Ref<ui::Text>(&DamageColumn(c, recap, "Magical", 160, kMagical));
    view._trueDamageTMP = platform::Ref<ui::Text>(&DamageColumn(c, recap, "True", 310, kTrue));
    ui::RectTransform& list = PlaceTopLeft(c.world, "Killers", recap, {12, kEntriesTop}, {436, 80});
    view._killersContainer = platform::Ref<platform::GameObject>(&list.gameObject());
    // The callback outlives this call and the build context, which is a local of BuildHudPanels.
    // Binding the world here lets the lambda capture the world itself and nothing of `c`; the
    // world must outlive the view.
    platform::World& world = c.world;
    // The `auto&` return type hands back the component itself; a plain `auto` would return a copy.
    view._killerContent = [&world](platform::GameObject & container) -> auto& {
        return KillerEntry(world, container);
    };
    view.SetListenedChannel(c.deathEvent);
    // Hidden last, once the frame's contents are built and the view holds its references.
    recap.SetActive(false);
    out.recap = platform::Ref<VYR_DeathRecap_View>(&view);
}

}  // namespace VYR::Hud::Panels
