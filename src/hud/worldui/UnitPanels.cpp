/*
 * Builds a unit's floating panel from UI objects and returns pointers to them in a UnitPanel,
 * which the later steps take as input. BuildUnitPanel comes first; a hero's panel then gets
 * AddHeroPanelParts and AddHeroPanelViews, while AddPanelViews binds the common views.
 * ActivatePanel comes last, because the views look up their model when they are enabled, and the
 * health and mana bar views return without listening if it is not set.
 */
#include "hud/worldui/UnitPanels.h"

#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/VYR_HeroExperienceAndLevel_View.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

/// A child element anchored and pivoted at `anchor` of its parent, at `position` from it.
ui::RectTransform& Element(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 pivot,
                           glm::vec2 position, glm::vec2 size) {
    // Both anchors are the same point, so the size delta is the element's real size and does not
    // change with the parent's.
    ui::RectTransform& rect = ui::CreateUiObject(parent.world(), name, parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

ui::Image& Picture(ui::RectTransform& rect, glm::vec4 color, const char* sprite = "") {
    auto& image = rect.gameObject().AddComponent<ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);  // touches go through to the battlefield
    return image;
}

/// A bar filling from the left, its lower-left corner at `position` inside the frame.
ui::Image& Bar(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
               glm::vec4 color) {
    // The rectangle keeps its full size and a view shows a share by the fill amount alone: half
    // health on a 64 unit bar draws the left 32 units.
    ui::Image& bar =
        Picture(Element(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, position, size), color);
    bar.SetType(ui::ImageType::Filled);
    bar.SetFillMethod(ui::FillMethod::Horizontal);
    bar.SetFillOrigin(0);
    return bar;
}

ui::Text& Label(ui::RectTransform& rect, int fontSize, glm::vec4 color, ui::TextAnchor align) {
    auto& text = rect.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(align);
    text.SetRaycastTarget(false);
    return text;
}

// The pivot is on the bottom edge, 4 units above the frame, so a taller font grows upwards. Font
// size 16 gives a box 24 high.
ui::Text& NumberTemplate(GameObject& content, const char* name, const PanelLook& look,
                         glm::vec4 color) {
    ui::RectTransform& rect = Element(content, name, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 4.0f},
                                      {140.0f, static_cast<float>(look.numberFontSize) + 8.0f});
    ui::Text& text = Label(rect, look.numberFontSize, color, ui::TextAnchor::LowerCenter);
    // Only copies of the template are shown, so it stays inactive itself.
    rect.gameObject().SetActive(false);
    return text;
}

}  // namespace

UnitPanel BuildUnitPanel(GameObject& unit, const PanelLook& look) {
    platform::World& world = unit.world();
    UnitPanel p;
    p.look = look;
    GameObject& panel = world.CreateObject("Panel", &unit.transform());
    // Inactive before any view is added, so no OnEnable runs while a view's pointers are still
    // unset.
    panel.SetActive(false);
    auto& rect = panel.AddComponent<ui::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    const float b = look.border;
    // The border counts once per side: the default look gives a frame 64 + 3 = 67 wide and 7 + 0 +
    // 3 = 10 high.
    rect.SetSizeDelta({look.barSize.x + 2.0f * b, look.barSize.y + look.lowerRows + 2.0f * b});
    p.panel = &panel;

    ui::RectTransform& sight = ui::CreateUiObject(world, "Sight", panel);
    ui::StretchToParent(sight);
    p.sight = &sight.gameObject();
    ui::RectTransform& content = ui::CreateUiObject(world, "Content", sight.gameObject());
    ui::StretchToParent(content);
    p.content = &content.gameObject();

    ui::RectTransform& back = ui::CreateUiObject(world, "Back", content.gameObject());
    ui::StretchToParent(back);
    Picture(back, look.back);
    // Raised by lowerRows, which leaves the free strip between the bottom border and the health
    // bar.
    p.health =
        &Bar(content.gameObject(), "Health", {b, b + look.lowerRows}, look.barSize, look.fill);
    p.damageTemplate = &NumberTemplate(content.gameObject(), "Damage", look, look.damageColor);
    p.healTemplate = &NumberTemplate(content.gameObject(), "Heal", look, look.healColor);
    return p;
}

// Uses the content and both number templates without null checks, so the panel must come from
// BuildUnitPanel. Its lowerRows must cover the added rows: the default heights need 2.5 + 1 + 4 =
// 7.5, otherwise the mana bar runs into the health bar.
HeroPanelParts AddHeroPanelParts(const UnitPanel& p, const HeroPanelLook& look) {
    HeroPanelParts parts;
    GameObject& content = *p.content;
    const float b = p.look.border;
    const float width = p.look.barSize.x;
    parts.experience =
        &Bar(content, "Experience", {b, b}, {width, look.experienceHeight}, look.experienceColor);
    parts.mana = &Bar(content, "Mana", {b, b + look.experienceHeight + 1.0f},
                      {width, look.manaHeight}, look.manaColor);
    // Empty until the experience view writes the hero's real share.
    parts.experience->SetFillAmount(0.0f);

    // The level badge: a ringed disc to the left of the bars, the number inside.
    const float side = p.look.barSize.y + p.look.lowerRows + 2.0f * b + 6.0f;
    // The badge's right edge lies 1 unit inside the frame's left edge, so the two overlap. With a
    // bar height of 7, lowerRows 8 and border 1.5, side is 7 + 8 + 3 + 6 = 24, which is 3 beyond
    // the frame at top and bottom.
    ui::RectTransform& badge =
        Element(content, "Level", {0.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.0f}, glm::vec2(side));
    Picture(badge, look.badgeRing, "circle");
    ui::RectTransform& disc = ui::CreateUiObject(content.world(), "Disc", badge.gameObject());
    ui::StretchToParent(disc);
    // On a stretched element the size delta is relative to the parent, so -3 leaves 1.5 units of
    // ring visible all round.
    disc.SetSizeDelta({-3.0f, -3.0f});
    Picture(disc, look.badgeColor, "circle");
    ui::RectTransform& number = ui::CreateUiObject(content.world(), "Number", badge.gameObject());
    ui::StretchToParent(number);
    // The cast drops the fraction: a side of 24 gives 14.88, hence font size 14.
    parts.level = &Label(number, static_cast<int>(side * 0.62f), {1.0f, 1.0f, 1.0f, 1.0f},
                         ui::TextAnchor::MiddleCenter);

    // At font size 15 the name box spans 1 to 20 units above the frame; the number templates then
    // move to 15 + 6 = 21, just clear of it.
    ui::RectTransform& name = Element(content, "Name", {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 1.0f},
                                      {220.0f, static_cast<float>(look.nameFontSize) + 4.0f});
    parts.name = &Label(name, look.nameFontSize, look.nameColor, ui::TextAnchor::LowerCenter);
    parts.name->SetText(look.name);
    // The numbers rise from above the name.
    for (ui::Text* t : {p.damageTemplate, p.healTemplate})
        t->rectTransform()->SetAnchoredPosition({0.0f, look.nameFontSize + 6.0f});
    return parts;
}

// Call before ActivatePanel, so that both views have their model and targets when they are
// enabled.
void AddHeroPanelViews(const UnitPanel& p, const HeroPanelParts& parts,
                       Actor::Hero::VYR_Hero_Actor& hero) {
    auto& mana = p.panel->AddComponent<Views::WorldUI::VYR_HeroResourceBar_View>();
    mana._actorModel = &hero;
    mana._manaBar = parts.mana;
    auto& experience = p.panel->AddComponent<Views::WorldUI::VYR_HeroExperienceAndLevel_View>();
    experience.actorModel = &hero;
    experience._experienceBarFillerImage = parts.experience;
    experience._levelNumberText = parts.level;
}

// A default UnitPanel has a null panel and is skipped.
void ActivatePanel(const UnitPanel& p) {
    if (p.panel) p.panel->SetActive(true);
}

}  // namespace VYR::Hud
