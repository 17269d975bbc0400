// The abilities' icons: every icon an authored ability names is drawn, inside its square, and
// no two abilities share a picture; the ability bar's button and its description card show the
// same drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/play/play_scene.h"
#include "hud/abilitybar/InfoPopButton.h"
#include "hud/abilitybar/VYR_AbilityButton.h"
#include "hud/icons/AbilityIcons.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace {

using namespace VYR::Hud::Icons;

/// Every "Icon" and "OverlayAbilityIcon" in the authored ability and monster data.
std::set<std::string> AuthoredIconKeys() {
    std::set<std::string> keys;
    // The lambda calls itself to go down the tree, so it needs a named std::function type and
    // captures itself by reference. The set is captured by reference too, so each nesting level
    // and each file adds to the same keys, and an icon named by several abilities is kept once.
    const std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                // The is_string test comes before get, which throws on a value of another type.
                // Keys under "icons/heroes/" are left out of the set, so the drawing test below
                // asks nothing of them.
                if ((it.key() == "Icon" || it.key() == "OverlayAbilityIcon") && it->is_string() &&
                    !it->get<std::string>().starts_with("icons/heroes/"))
                    keys.insert(it->get<std::string>());
                // The descent goes into every member's value, including one just collected. A
                // string, number or null is neither object nor array and ends the recursion there.
                collect(*it);
            }
        } else if (j.is_array()) {
            for (const auto& e : j) collect(e);
        }
    };
    for (const char* dir : {"abilities", "monster"})
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(VYR_DATA_DIR) / dir))
            if (entry.path().extension() == ".json") {
                // Parsing throws on malformed JSON, so a broken data file fails the test instead
                // of quietly shrinking the set.
                std::ifstream in(entry.path());
                collect(nlohmann::json::parse(in));
            }
    return keys;
}

TEST(AbilityIcons, EveryAuthoredIconIsDrawnInsideItsSquare) {
    const std::set<std::string> keys = AuthoredIconKeys();
    // Without this floor an empty set would skip the loop below and the test would pass having
    // checked nothing.
    ASSERT_GE(keys.size(), 20u);
    for (const std::string& key : keys) {
        const platform::ui::VectorSprite art = AbilityIconArt(key);
        ASSERT_GE(art.pieces.size(), 2u) << key << " has no drawing of its own";
        for (const auto& piece : art.pieces) {
            ASSERT_GE(piece.polygon.size(), 3u) << key;
            // With the usual signed area, the triangle (0,0), (1,0), (1,1) gives +0.5 and the same
            // points in reverse give -0.5. The strict comparison also rejects a polygon collapsed
            // to a line, whose area is 0.
            EXPECT_GT(platform::ui::SignedArea(piece.polygon), 0.0f)
                << key << ": counter-clockwise";
            for (const glm::vec2 p : piece.polygon) {
                // Points are in units of the icon's square, 0 to 1 on both axes. The margin of
                // 0.0001 absorbs float rounding of a point meant to lie exactly on an edge.
                EXPECT_GE(p.x, -1e-4f) << key;
                EXPECT_LE(p.x, 1.0f + 1e-4f) << key;
                EXPECT_GE(p.y, -1e-4f) << key;
                EXPECT_LE(p.y, 1.0f + 1e-4f) << key;
            }
        }
    }
}

TEST(AbilityIcons, NoTwoAbilitiesShareAPicture) {
    std::map<std::string, std::string> seen;  // drawing -> key
    for (const std::string& key : AbilityIconKeys()) {
        // The drawing is flattened to text so that it can serve as a map key. A point (0.5, 0.25)
        // becomes "0.500000,0.250000;" and a bar closes each piece, so the order of points and
        // pieces counts as part of the picture.
        std::string print;
        for (const auto& piece : AbilityIconArt(key).pieces) {
            for (const glm::vec2 p : piece.polygon)
                print += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
            print += std::to_string(piece.colour.r) + std::to_string(piece.colour.g) + "|";
        }
        // emplace leaves an existing entry alone and returns it, so on a clash the message can
        // name the earlier key that has the same drawing.
        const auto [it, fresh] = seen.emplace(print, key);
        EXPECT_TRUE(fresh) << key << " draws as " << it->second;
    }
    EXPECT_TRUE(AbilityIconArt("no_such_icon").pieces.empty());
}

TEST(AbilityIcons, TheBarAndTheDescriptionCardDrawTheAbilitysIcon) {
    platform::World world{{.seed = 2}};
    VYR::Content::PlaySceneOptions o;
    o.match.dataRoot = VYR_DATA_DIR;
    o.match.hero = ::Heroes::Jelina;
    o.match.allies.clear();
    const VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(world, o);
    ASSERT_TRUE(scene.hero) << scene.status.Message();
    world.Step(1.0f / 60.0f);
    const auto* library = world.GetService<platform::ui::SpriteLibrary>();
    ASSERT_TRUE(library);
    VYR::Hud::VYR_AbilityButton* eye = scene.abilityBar.Button("C1");
    // Both pointers are dereferenced from here on, so the test stops here if the slot has no
    // button or the button has no ability bound.
    ASSERT_TRUE(eye && eye->AbilityActorModel());
    const platform::ui::Image* icon = eye->GetParts().abilityIconImage.Get();
    ASSERT_TRUE(icon && icon->gameObject().ActiveInHierarchy());
    // The expected name is taken from the ability's model and not written out here, so changing
    // the authored icon does not break the test.
    EXPECT_EQ(icon->Sprite(), eye->AbilityActorModel()->Icon());
    EXPECT_TRUE(library->Find(icon->Sprite())) << "drawn, not a placeholder square";
    EXPECT_EQ(icon->Color(), glm::vec4(1.0f)) << "in the drawing's own colours";
    const platform::ui::Image* dash = eye->GetParts().overlayImage.Get();
    ASSERT_TRUE(dash);
    EXPECT_EQ(dash->Sprite(), eye->AbilityActorModel()->OverlayAbilityIcon());
    EXPECT_TRUE(library->Find(dash->Sprite()));

    const auto* hold = eye->gameObject().GetComponent<VYR::Hud::InfoPopButton>();
    ASSERT_TRUE(hold);
    platform::GameObject* panel = hold->_descriptionPanel.Get();
    ASSERT_TRUE(panel);
    panel->SetActive(true);  // as a long hold does
    const auto* thumbnail =
        panel->transform().Find("Thumbnail")->gameObject().GetComponent<platform::ui::Image>();
    // The bar's image was matched to the model above, so equality with it ties the card to the
    // same ability icon and the same tint.
    EXPECT_EQ(thumbnail->Sprite(), icon->Sprite());
    EXPECT_EQ(thumbnail->Color(), icon->Color());
}

}  // namespace
