// The allies' thumbnails on the left: for each hero of the player's side but the player's own,
// a slot of the shared team-member data, a VYR_Hero_HealthThumbnail_View on the ally that
// writes it and a thumbnail (portrait, name, health bar) whose VYR_Team_Member_Health_View
// reads it.
#include "actors/hero/VYR_Hero_Actor.h"
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"
#include "hud/panels/hero/Portrait.h"
#include "hud/panels/team/VYR_Hero_HealthThumbnail_View.h"
#include "hud/panels/team/VYR_Team_Member_Health_View.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

namespace {
constexpr glm::vec2 kFirst{8.0f, 70.0f};
constexpr glm::vec2 kThumbnail{176.0f, 46.0f};
constexpr float kGap = 6.0f;
constexpr float kPortrait = 38.0f;

// When no player actor exists yet, the side falls back to the selected team; `hero != local` then
// holds for each hero found, so the whole side is listed. Otherwise the player's own hero is left
// out.
std::vector<Actor::Hero::VYR_Hero_Actor*> Allies(const BuildContext& c) {
    const Actor::Hero::VYR_Hero_Actor* local = c.loadingData->LocalPlayerActor();
    const ::Team side = local ? local->Team() : c.loadingData->SelectedTeam;
    std::vector<Actor::Hero::VYR_Hero_Actor*> allies;
    for (auto* hero : c.world.FindComponents<Actor::Hero::VYR_Hero_Actor>())
        if (hero != local && hero->Team() == side) allies.push_back(hero);
    return allies;
}
}  // namespace

void BuildAllyThumbnails(const BuildContext& c, HudPanelsObjects& out) {
    // The order of this list fixes each ally's index, which the health arrays, the member names,
    // the writer and the thumbnail all share.
    const std::vector<Actor::Hero::VYR_Hero_Actor*> allies = Allies(c);
    auto data = std::make_shared<VYR_SO_TeamMember_Data>();
    // Both arrays get their full length before a writer or reader receives the data, so every slot
    // index handed out below is valid. Health reads 0 until a writer fills it.
    data->_heroCurrentHealth.assign(allies.size(), 0);
    data->_heroMaxHealth.assign(allies.size(), 0);
    // There is a gap between thumbnails but none after the last: four allies give 4 * (46 + 6) - 6
    // = 202. The empty case is handled apart, as the formula would give a height of -6.
    ui::RectTransform& panel = PlaceTopLeft(
        c.world, "AllyThumbnails", c.root, kFirst,
        {kThumbnail.x, allies.empty() ? 0.0f : allies.size() * (kThumbnail.y + kGap) - kGap});
    auto& team = panel.gameObject().AddComponent<VYR_Team_Member_View>();
    team._teamMemberData = data;
    team._teamMembersThumbnail = platform::Ref<platform::GameObject>(&panel.gameObject());
    team._loadingData = c.loadingData;

    for (std::size_t i = 0; i < allies.size(); ++i) {
        Actor::Hero::VYR_Hero_Actor& ally = *allies[i];
        const int slot = static_cast<int>(i);
        // Pushed once per pass, so the name lands at index `slot`, in step with the health arrays.
        data->_allteamMembers.push_back(ally.gameObject().Name());
        // The writer lives on the ally's own object, outside the canvas, and reaches the thumbnail
        // only through the shared data and the slot number.
        auto& writer = ally.gameObject().AddComponent<VYR_Hero_HealthThumbnail_View>();
        writer._teamMemberData = data;
        writer._loadingData = c.loadingData;
        writer._allyName = ally.gameObject().Name();
        writer._allyIndex = slot;

        // The reader below is given this same string, so the object's name and
        // `_allyThumbnailName` must stay equal.
        const std::string name = "AllyThumbnail_" + std::to_string(i);
        ui::RectTransform& r = PlaceTopLeft(c.world, name, panel.gameObject(),
                                            {0.0f, i * (kThumbnail.y + kGap)}, kThumbnail);
        Backdrop(r.gameObject());
        const PortraitTile portrait = Portrait(c.world, r.gameObject(), {4, 4}, kPortrait);
        ShowPortrait(c.world, *portrait.image, portrait.initial, ally.Icon(), ally.ActorName(),
                     ally.Team());
        Label(c.world, "Name", r.gameObject(), {48, 4}, {124, 18}, 14).SetText(ally.ActorName());
        auto& reader = r.gameObject().AddComponent<VYR_Team_Member_Health_View>();
        reader._teamMemberHealh = platform::Ref<ui::Image>(
            &Bar(c.world, "Health", r.gameObject(), {48, 27}, {122, 12}, kHealthColour));
        // Same data object and same index as the writer above; a mismatch in either would show
        // another ally's health or none.
        reader.heroDamageAbleTemplate = data;
        reader._allyThumbnailName = name;
        reader._allyThumbnailIndex = slot;
    }
    out.team = platform::Ref<VYR_Team_Member_View>(&team);
    // Moved only here, after the loop and the team view have taken their own shared copies.
    out.teamMembers = std::move(data);
}

}  // namespace VYR::Hud::Panels
