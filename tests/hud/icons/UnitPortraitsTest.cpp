// The units' portraits: each is drawn inside its square and differs from the others, and every
// unit of a real match carries an Icon the world's sprite library draws.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/match/shared_assets.h"
#include "content/play/play_scene.h"
#include "core/interfaces/IToken.h"
#include "hud/icons/UnitPortraits.h"
#include "platform/scene/world.h"
#include "platform/ui/vector_sprite.h"

namespace {

using namespace VYR::Hud::Icons;

TEST(UnitPortraits, EachIsDrawnInsideItsSquareAndNoTwoAlike) {
    const std::vector<std::string>& names = UnitPortraitNames();
    // Comparing as sets ignores the order of the list. A name listed twice would pass here, but
    // its second drawing fails the uniqueness check at the end of the loop.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{kAdaePortrait, kJelinaPortrait, kMeleeMinionPortrait,
                                     kCasterMinionPortrait, kTowerPortrait, kNexusPortrait,
                                     kRiverMonsterPortrait}));
    std::set<std::string> prints;
    for (const std::string& name : names) {
        const platform::ui::VectorSprite art = UnitPortraitArt(name);
        // The assertion comes before the loop over the pieces, because an empty drawing would
        // otherwise pass each check inside it.
        ASSERT_GE(art.pieces.size(), 4u) << name;
        std::string print;
        for (const auto& piece : art.pieces) {
            EXPECT_GT(platform::ui::SignedArea(piece.polygon), 0.0f) << name;
            for (const glm::vec2 p : piece.polygon) {
                EXPECT_TRUE(p.x >= -1e-4f && p.x <= 1.0f + 1e-4f) << name << " x " << p.x;
                EXPECT_TRUE(p.y >= -1e-4f && p.y <= 1.0f + 1e-4f) << name << " y " << p.y;
                // Only the points go into the print, not the colours, so two portraits with the
                // same shapes in different colours count as alike.
                print += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
            }
        }
        // insert reports false in its second field when the same text is already there, which
        // means an earlier portrait has the same outline.
        EXPECT_TRUE(prints.insert(print).second) << name << " draws as another portrait";
    }
    EXPECT_TRUE(UnitPortraitArt("no_such_unit").pieces.empty());
}

TEST(UnitPortraits, EveryUnitOfAMatchCarriesADrawnIcon) {
    platform::World world;
    VYR::Content::PlaySceneOptions o;
    o.match.dataRoot = VYR_DATA_DIR;
    VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(world, o);
    ASSERT_TRUE(scene.hero) << scene.error;
    // 60 * 12 steps of a sixtieth of a second make 12 seconds of match time.
    for (int frame = 0; frame < 60 * 12; ++frame) world.Step(1.0f / 60.0f);  // first waves out
    // The monster rises only a minute in: its factory makes it now.
    platform::GameObject& pit = world.CreateObject("Pit");
    // The monster is made before the units are gathered below. If the factory returned nothing,
    // the later check for its portrait could not pass, so the test stops here.
    ASSERT_TRUE(
        VYR::Content::SharedAssets::Of(world)->riverMonster.factory->InstantiateRiverMonster(
            world, pit.transform()));
    const auto& library = platform::ui::SpriteLibraryOf(world);
    std::set<std::string> icons;
    for (const VYR::Actor::IToken* unit : world.FindComponents<VYR::Actor::IToken>()) {
        // A token that is not also a component is passed over, and its icon is not looked up.
        if (dynamic_cast<const platform::Component*>(unit) == nullptr) continue;
        const std::string& name = unit->ActorName();
        // The icon's name is printed in quotes, so an empty one can be seen in the failure
        // message.
        EXPECT_TRUE(library.Find(unit->Icon())) << name << ": \"" << unit->Icon() << "\"";
        icons.insert(unit->Icon());
    }
    // The loop checks only the units it happens to find. These lines make sure that both minion
    // kinds, the tower, the nexus, the monster and both heroes were among them, so a unit that
    // failed to appear cannot go unnoticed.
    EXPECT_TRUE(icons.contains(kMeleeMinionPortrait));
    EXPECT_TRUE(icons.contains(kCasterMinionPortrait));
    EXPECT_TRUE(icons.contains(kTowerPortrait));
    EXPECT_TRUE(icons.contains(kNexusPortrait));
    EXPECT_TRUE(icons.contains(kRiverMonsterPortrait));
    EXPECT_TRUE(icons.contains(kAdaePortrait));
    EXPECT_TRUE(icons.contains(kJelinaPortrait));
}

}  // namespace
