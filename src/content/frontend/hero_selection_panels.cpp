/*
 * Builds the side panels of hero selection and wires their controls to the shared loading data.
 * TeamChoice, AllyPicker and LanePicker place their rows at fixed offsets in one panel and work on
 * the same SO_LoadingData object, held by shared pointer. AllyList reads that object back on each
 * update to show the picked allies. AbilityPanel stands apart: its buttons leave the data alone
 * and pass a trigger to the preview's animator controller.
 */
#include "content/frontend/hero_selection_panels.h"

#include <array>

#include "content/frontend/control_actions.h"
#include "content/frontend/frontend_widgets.h"
#include "content/heroes/hero_catalogue.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "frontend/VYR_AllyHero_Spawning_Conroller.h"

namespace VYR::Content {

namespace {

using namespace FrontendUi;
namespace ui = platform::ui;
using Frontend::VYR_AllyHero_Spawning_Conroller;

// The position in this array is the ability number less one: entry 0 goes with the texts of
// `Ability1`.
constexpr std::array<std::string_view, 3> kPreviewTriggers{
    VYR_AnimationsConstants::Trigger_Ability1, VYR_AnimationsConstants::Trigger_Ability2,
    VYR_AnimationsConstants::Trigger_Ability3};

// Anchor and pivot are both the top left corner, so y offsets are negative going down.
Place TopLeft(glm::vec2 position, glm::vec2 size) {
    return Place{{0, 1}, {0, 1}, position, size};
}

/// The allies chosen so far, as the loading data holds them.
class AllyList : public platform::Component {
  public:
    std::shared_ptr<SO_LoadingData> loadingData;
    platform::Ref<ui::Text> text;

  protected:
    // Polls instead of listening: Clear, for one, empties the list without telling this component.
    // An empty list shows as a dash.
    void Update() override {
        ui::Text* t = text.Get();
        if (!t || !loadingData) return;
        std::string names;
        for (const std::string& n : loadingData->allyHeroes)
            names += (names.empty() ? "" : ", ") + n;
        t->SetText(names.empty() ? "-" : names);
    }
};

void TeamChoice(platform::World& world, platform::GameObject& panel,
                const std::shared_ptr<SO_LoadingData>& data) {
    Caption(world, "TeamLabel", panel, TopLeft({16, -10}, {120, 32}), "Team", 20,
            ui::TextAnchor::MiddleLeft);
    auto& group = panel.AddComponent<ui::ToggleGroup>();
    ui::Toggle& heaven =
        LabelledToggle(world, "Heaven", panel, TopLeft({130, -10}, {30, 30}), "Heaven");
    ui::Toggle& hell = LabelledToggle(world, "Hell", panel, TopLeft({280, -10}, {30, 30}), "Hell");
    heaven.SetGroup(&group);
    hell.SetGroup(&group);
    (data && data->SelectedTeam == ::Team::HELL ? hell : heaven).SetIsOnWithoutNotify(true);
    // Switching sides turns one toggle off and the other on. The `on` test ignores the first of
    // these, so just the newly chosen side writes the team.
    OnToggle(heaven, [data](bool on) {
        if (on && data) data->SetHumanTeam();
    });
    OnToggle(hell, [data](bool on) {
        if (on && data) data->SetEvilTeam();
    });
}

void AllyPicker(platform::World& world, platform::GameObject& panel,
                const std::shared_ptr<SO_LoadingData>& data) {
    Caption(world, "AlliesLabel", panel, TopLeft({16, -56}, {120, 32}), "Allies", 20,
            ui::TextAnchor::MiddleLeft);
    ui::Text& list = PlainText(world, "AllyList", panel, TopLeft({130, -92}, {270, 30}), 18,
                               ui::TextAnchor::MiddleLeft);
    list.SetColor(kFaintText);
    auto& shown = panel.AddComponent<AllyList>();
    shown.loadingData = data;
    shown.text = platform::Ref<ui::Text>(&list);
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        const ::Heroes hero = entry.hero;
        const std::string name = HeroName(hero);
        // The enum value picks the slot: value 0 starts at 130 and value 1 at 225, ending at 313
        // before the Clear button at 325. A value of 2 would land at 320, on top of Clear, so a
        // third hero needs a new layout here.
        const float x = 130.0f + 95.0f * static_cast<float>(hero);
        ui::RectTransform& r = Box(world, "Ally_" + name, panel, TopLeft({x, -56}, {88, 32}));
        ui::Image& icon = Panel(r, HeroColour(hero) * glm::vec4(1, 1, 1, 0.35f), true);
        ui::Button& button = r.gameObject().AddComponent<ui::Button>();
        PlainText(world, "Name", r.gameObject(),
                  Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {88, 32}}, 18)
            .SetText("+ " + name);
        auto& picker = r.gameObject().AddComponent<VYR_AllyHero_Spawning_Conroller>();
        picker._loadingData = data;
        picker._allyButton = platform::Ref<ui::Button>(&button);
        picker._icon = platform::Ref<ui::Image>(&icon);
        // `name` is copied because the local ends with this pass of the loop. The picker sits on
        // the button's own object, so the reference to it lasts as long as the button.
        OnClick(button, [&picker, name] { picker.addAlly(name); });
    }
    TextButton(
        world, "ClearAllies", panel, TopLeft({325, -56}, {80, 32}), "Clear",
        [data] {
            if (data) data->allyHeroes.clear();
        },
        18);
}

void LanePicker(platform::World& world, platform::GameObject& panel,
                const std::shared_ptr<SO_LoadingData>& data) {
    Caption(world, "LanesLabel", panel, TopLeft({16, -130}, {300, 32}), "AILanes", 20,
            ui::TextAnchor::MiddleLeft);
    // One controller serves the lane toggles of every hero; it gets no button or icon, as the
    // toggles just call SetLane on it.
    auto& lanes = panel.AddComponent<VYR_AllyHero_Spawning_Conroller>();
    lanes._loadingData = data;
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        const ::Heroes hero = entry.hero;
        const float y = -168.0f - 40.0f * static_cast<float>(hero);
        PlainText(world, std::string("LaneHero_") + HeroName(hero), panel,
                  TopLeft({16, y}, {110, 32}), 18, ui::TextAnchor::MiddleLeft)
            .SetText(HeroName(hero));
        // The panel object ends up with several toggle groups, one for the teams and one per hero.
        // Each toggle is tied to its group by pointer, so picking a lane for one hero leaves the
        // others' choices alone.
        auto& group = panel.AddComponent<ui::ToggleGroup>();
        constexpr std::array<AILane, 3> kLanes{AILane::Top, AILane::Mid, AILane::Bot};
        constexpr std::array<const char*, 3> kKeys{"LaneTop", "LaneMid", "LaneBot"};
        // A pointer to member says which lane field of the loading data belongs to this hero, so
        // the same loop reads the current lane and writes the new one without a case per hero.
        AILane SO_LoadingData::*const field = entry.aiLane;
        const AILane current = data ? (*data).*field : AILane::Mid;
        for (std::size_t i = 0; i < kLanes.size(); ++i) {
            ui::Toggle& t = LabelledToggle(world, std::string(HeroName(hero)) + kKeys[i], panel,
                                           TopLeft({130.0f + 95.0f * i, y}, {26, 26}), kKeys[i]);
            t.SetGroup(&group);
            if (kLanes[i] == current) t.SetIsOnWithoutNotify(true);
            const AILane lane = kLanes[i];
            OnToggle(t, [&lanes, field, lane](bool on) {
                if (on) lanes.SetLane(field, lane);
            });
        }
    }
}

}  // namespace

glm::vec4 HeroColour(::Heroes hero) {
    return CatalogueEntry(hero).selectionColour;
}

std::string HeroBackdropSprite(::Heroes hero) {
    return CatalogueEntry(hero).selectionBackdrop;
}

platform::GameObject& AbilityPanel(platform::World& world, platform::GameObject& root,
                                   ::Heroes hero,
                                   Frontend::AnimatorControllerHeroSelection& preview) {
    ui::RectTransform& r = Box(world, std::string("Abilities_") + HeroName(hero), root,
                               Place{{1, 1}, {1, 1}, {-30, -140}, {400, 430}});
    Panel(r, kPanel);
    platform::GameObject& panel = r.gameObject();
    Caption(world, "Header", panel, TopLeft({16, -8}, {360, 34}), "Abilities", 22,
            ui::TextAnchor::MiddleLeft)
        .GetComponent<ui::Text>()
        ->SetColor(kAccent);
    for (std::size_t i = 0; i < kPreviewTriggers.size(); ++i) {
        // For a hero named X the first key is `XAbility1`, with its texts under `XAbility1Name`
        // and `XAbility1Description`. Changing a hero's name therefore means changing the string
        // table's keys as well.
        const std::string key = std::string(HeroName(hero)) + "Ability" + std::to_string(i + 1);
        // Entries start at -50, -174 and -298. Each is 116 high, which leaves a gap of 8 and ends
        // the last at -414, inside the 430 high panel.
        const float y = -50.0f - 124.0f * static_cast<float>(i);
        ui::RectTransform& entry = Box(world, key, panel, TopLeft({12, y}, {376, 116}));
        Panel(entry, kButton, true);
        ui::Button& button = entry.gameObject().AddComponent<ui::Button>();
        Caption(world, "Name", entry.gameObject(), TopLeft({12, -6}, {350, 30}), key + "Name", 21,
                ui::TextAnchor::MiddleLeft);
        Caption(world, "Description", entry.gameObject(), TopLeft({12, -38}, {350, 72}),
                key + "Description", 16, ui::TextAnchor::UpperLeft)
            .GetComponent<ui::Text>()
            ->SetColor(kFaintText);
        const std::string trigger(kPreviewTriggers[i]);
        // Holds `preview` by reference, so the component has to live as long as this panel's
        // buttons.
        OnClick(button, [&preview, trigger] { preview.AbilityController(trigger); });
    }
    return panel;
}

void MatchChoices(platform::World& world, platform::GameObject& root,
                  const std::shared_ptr<SO_LoadingData>& loadingData) {
    ui::RectTransform& r =
        Box(world, "MatchChoices", root, Place{{0, 0}, {0, 0}, {30, 30}, {420, 260}});
    Panel(r, kPanel);
    TeamChoice(world, r.gameObject(), loadingData);
    AllyPicker(world, r.gameObject(), loadingData);
    LanePicker(world, r.gameObject(), loadingData);
}

}  // namespace VYR::Content
