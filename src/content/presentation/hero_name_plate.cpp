/*
 * Puts a hero's name and level on a small canvas under its health bar. Build creates the canvas
 * and its text, keeps references to them and to the model, then starts following the model if the
 * component is already active. After that, a level event rewrites the text and a check in each
 * late update shows or hides the plate. ShowLevel is the one place that writes the text, so the
 * first display and later updates cannot differ.
 */
#include "content/presentation/hero_name_plate.h"

#include "core/types/EnumNames.h"
#include "movement/stealth/VYR_HeroStealth_View.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace {
// The canvas is laid out in units fine enough for text: its font size of 40 is 0.4 world units
// tall, some 15 pixels at the default zoom, and the plate twice the width of a hero's bar.
constexpr float kUnitsPerCanvasUnit = 0.01f;
// In canvas units: at 0.01 world units each, 300 by 50 becomes a plate 3.0 wide and 0.5 tall,
// which leaves the 0.4 tall text a little room.
constexpr glm::vec2 kPlateSize{300.0f, 50.0f};
constexpr int kFontSize = 40;
}  // namespace

std::string NamePlateText(::Heroes hero, std::int32_t level) {
    return std::string(ToString(hero)) + "  Lv " + std::to_string(level);
}

void HeroNamePlate::Build(platform::GameObject& bar, Actor::Hero::VYR_Hero_Actor& model,
                          ::Heroes kind, float altitude) {
    platform::World& world = bar.world();
    platform::ui::Canvas& canvas =
        platform::ui::CreateCanvas(world, "NamePlate", platform::ui::RenderMode::WorldSpace);
    platform::GameObject& plate = canvas.gameObject();
    plate.transform().SetParent(&bar.transform(), false);
    plate.transform().SetLocalPosition({0.0f, altitude, 0.0f});
    plate.transform().SetLocalScale(glm::vec3(kUnitsPerCanvasUnit));
    canvas.rectTransform()->SetSizeDelta(kPlateSize);

    platform::ui::RectTransform& rect = platform::ui::CreateUiObject(world, "Label", plate);
    platform::ui::StretchToParent(rect);
    auto& label = rect.gameObject().AddComponent<platform::ui::Text>();
    label.SetFontSize(kFontSize);
    label.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    label.SetColor({1.0f, 0.97f, 0.9f, 1.0f});
    label.SetRaycastTarget(false);  // touches go through to the ground

    // The references must be stored before Follow runs, because it reads the model and the label
    // through them. An OnEnable that came before Build found no model and did nothing, so an
    // active component has to start following here.
    _kind = kind;
    _label = &label;
    _plate = &plate;
    _model = platform::Ref<Actor::Hero::VYR_Hero_Actor>(&model);
    if (IsActiveAndEnabled()) Follow();
}

void HeroNamePlate::OnEnable() {
    Follow();
}

// The current level is written first because the event reports only later changes. The handler
// ignores the level it is passed and reads the model again.
void HeroNamePlate::Follow() {
    Actor::Hero::VYR_Hero_Actor* model = _model.Get();
    if (!model) return;
    ShowLevel();
    Listen(model->OnLevelChanged(), [this](std::int32_t) { ShowLevel(); });
}

void HeroNamePlate::ShowLevel() {
    const Actor::Hero::VYR_Hero_Actor* model = _model.Get();
    if (platform::ui::Text* label = _label.Get(); label && model)
        label->SetText(NamePlateText(_kind, model->CurrentLevel()));
}

void HeroNamePlate::LateUpdate() {
    // Looked up each frame, so a stealth view added after Build is still found. Without one the
    // plate stays shown.
    const auto* stealth = GetComponent<Views::Stealth::VYR_HeroStealth_View>();
    if (platform::GameObject* plate = _plate.Get())
        plate->SetActive(!(stealth && stealth->IsHiddenFromViewer()));
}

}  // namespace VYR::Content
