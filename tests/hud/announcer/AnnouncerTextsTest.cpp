// The announcer's texts in the real string tables: every key the death title and the banners
// use is in every locale, translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "hud/announcer/AnnouncerBannerKeys.h"
#include "hud/announcer/S_DeathAnouncementTranslationKeys.h"
#include "platform/localization/localization.h"
#include "platform/scene/world.h"

namespace {

using VYR::Hud::kAnnouncerTable;

// Collects the keys of the death titles and of the banners, then looks each one up in the loaded
// string tables, locale by locale. The keys come from the same definitions the announcer uses, so
// a key renamed there but not in the tables fails here. The list holds copies, because the title
// keys are reached through pointers into a local object that ends with the function. A second test
// pins the title keys and their order.
std::vector<std::string> AnnouncerKeys() {
    std::vector<std::string> keys;
    const VYR::Hud::S_DeathAnouncementTranslationKeys titles;
    for (const std::string* key : titles.All()) keys.push_back(*key);
    namespace B = VYR::Hud::AnnouncerBannerKeys;
    for (const char* key : {B::kWelcome, B::kMinionsSpawnIn, B::kMinionWaves, B::kRiverMonsterSlain,
                            B::kRiverMonsterSlainByAllies, B::kRiverMonsterSlainByEnemies})
        keys.emplace_back(key);
    return keys;
}

TEST(AnnouncerTexts, EveryKeyIsInEveryLocaleTranslated) {
    platform::World world;
    auto& texts = world.AddService<platform::Localization>();
    const platform::Status loaded = texts.Load(std::filesystem::path(VYR_DATA_DIR) / "locales");
    ASSERT_TRUE(loaded) << loaded.Message();
    ASSERT_EQ(texts.AvailableLocales().size(), 4u);
    const std::vector<std::string> keys = AnnouncerKeys();
    // 12 title keys and 6 banner keys. A key added on either side needs this number raised.
    ASSERT_EQ(keys.size(), 18u);
    const int english = texts.IndexOf("en");
    for (int locale = 0; locale < static_cast<int>(texts.AvailableLocales().size()); ++locale) {
        ASSERT_TRUE(texts.SelectLocale(locale));
        // Started afresh for each locale: two keys may not share a text within one language, which
        // catches a line pasted under the wrong key.
        std::set<std::string> seen;
        for (const std::string& key : keys) {
            const std::string code = texts.AvailableLocales()[locale].code;
            ASSERT_TRUE(texts.Has(kAnnouncerTable, key)) << code << ": " << key;
            const std::string text = texts.Get(kAnnouncerTable, key);
            // A text equal to its own key counts as missing.
            EXPECT_NE(text, key) << code << ": " << key;
            EXPECT_TRUE(seen.insert(text).second) << code << ": " << key << " repeats " << text;
            // English is the yardstick for the comparison below and can't differ from itself.
            if (locale == english) continue;
            const std::string own = text;
            texts.SelectLocale(english);
            EXPECT_NE(own, texts.Get(kAnnouncerTable, key)) << code << ": " << key;
            // Get reads from the selected locale, so the loop's own locale must be restored;
            // otherwise the remaining keys would be read in English.
            texts.SelectLocale(locale);
        }
    }
}

TEST(AnnouncerTexts, TheTwelveTitleKeysInTheirOrder) {
    const VYR::Hud::S_DeathAnouncementTranslationKeys k;
    std::vector<std::string> keys;
    for (const std::string* key : k.All()) keys.push_back(*key);
    // Compared as one list, so a key that is renamed, added, dropped or moved fails the test.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Firstblood", "LocalHeroDeath", "LocalHeroExecuted",
                                        "AllyDeath", "AllyExecuted", "EnemyDeath", "EnemyExecuted",
                                        "EnemyKilled", "AllyTowerDeath", "EnemyTowerDeath",
                                        "AllyKilledMonster", "EnemyKilledMonster"}));
}

}  // namespace
