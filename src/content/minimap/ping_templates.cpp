/*
 * Turns a table of four ping looks into object templates keyed by ping kind. BuildPingTemplates
 * walks the table in order, and PingObject wraps each look in a build function that later puts the
 * sound, the ping component and three sprites on a new object.
 */
#include "content/minimap/ping_templates.h"

#include "content/presentation/unit_presentation.h"
#include "minimap/VYR_MobaPing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using MOBAGame::Minimap::EMobaPing;
using platform::GameObject;

constexpr float kClipSeconds = 0.6f;
constexpr float kRingSize = 3.2f;
constexpr float kBeaconSize = 1.4f;
constexpr float kBeaconHeight = 3.0f;
constexpr float kMinimapRing = 11.0f;
// Above every other marker of the minimap.
constexpr float kMinimapHeight = 14.0f;

GameObject& Child(GameObject& parent, const char* name, glm::vec3 local) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

platform::ObjectTemplate PingObject(const PingLook& look) {
    platform::ObjectTemplate t;
    t.name = std::string("Ping_") + std::string(MOBAGame::Minimap::EMobaPingName(look.ping));
    // The look is captured by value, so the template does not depend on the argument it was made
    // from.
    t.build = [look](GameObject& o) {
        o.AddComponent<platform::AudioSource>();
        auto& ping = o.AddComponent<MOBAGame::Minimap::VYR_MobaPing>();
        ping.mobaPing = look.ping;
        // The kinds share one clip length, 0.6 seconds, well within the 4 seconds of visibility
        // set below.
        ping.pingAudioClip = platform::AudioClip{look.clip, kClipSeconds};
        ping.pingVisibilityDuration = kPingSeconds;
        // The ping stands at (x, 1, z): its ring lies back on the ground.
        Child(o, "Ring", {0.0f, -0.9f, 0.0f})
            .AddComponent<platform::SpriteRenderer>("ring", look.colour, glm::vec2(kRingSize))
            .billboard = false;
        // With the ping standing at height 1, the beacon's centre is at 1 + 3 = 4 and the ring
        // above at 1 - 0.9 = 0.1, just clear of the ground.
        Child(o, "Beacon", {0.0f, kBeaconHeight, 0.0f})
            .AddComponent<platform::SpriteRenderer>(look.beacon, look.colour,
                                                    glm::vec2(kBeaconSize));
        // Only this child is put on the minimap layer. It ends up at height 1 + 14 = 15, against
        // 12 for a hero's marker.
        GameObject& onMap = Child(o, "MinimapPing", {0.0f, kMinimapHeight, 0.0f});
        onMap.SetLayer(kMinimapLayer);
        onMap.AddComponent<platform::SpriteRenderer>("ring", look.colour, glm::vec2(kMinimapRing))
            .billboard = false;
    };
    return t;
}

}  // namespace

const std::vector<PingLook>& PingLooks() {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const std::vector<PingLook> looks{
        {EMobaPing::OnMyWay, "ping_onmyway", "triangle", {0.35f, 0.75f, 1.0f, 1.0f}},
        {EMobaPing::Danger, "ping_danger", "diamond", {1.0f, 0.28f, 0.22f, 1.0f}},
        {EMobaPing::AssistMe, "ping_defend", "circle", {0.45f, 0.95f, 0.5f, 1.0f}},
        {EMobaPing::EnemyMissing, "ping_attack", "square", {1.0f, 0.85f, 0.25f, 1.0f}},
    };
    return looks;
}

std::vector<MOBAGame::Minimap::PingTemplate> BuildPingTemplates() {
    std::vector<MOBAGame::Minimap::PingTemplate> templates;
    for (const PingLook& look : PingLooks()) templates.push_back({look.ping, PingObject(look)});
    return templates;
}

}  // namespace VYR::Content
