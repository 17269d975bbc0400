/*
 * Checks that the hero catalogue and the hero enumeration agree. The parameterised tests take each
 * hero of the enumeration and follow its catalogue entry to its file names, its models and its
 * installed content. A last test walks NextHero through the whole catalogue to show that it forms
 * one closed cycle.
 */
#include "content/heroes/hero_catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "content/match/shared_assets.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

using namespace VYR::Content;

namespace {

struct HeroCase {
    std::string name;
    ::Heroes hero;
};
using vyr_test::PrintTo;

// Each hero of the enumeration, through its catalogue entry.
class HeroCatalogueEntries : public ::testing::TestWithParam<HeroCase> {
  protected:
    static ::Heroes Hero() { return GetParam().hero; }
};

TEST_P(HeroCatalogueEntries, ListsTheHeroOnceWithItsOwnFilesAndKit) {
    const ::Heroes hero = Hero();
    int listed = 0;
    // Counts instead of stopping at the first match, so a hero listed twice fails as well as a
    // missing one.
    for (const HeroCatalogueEntry& e : HeroCatalogue()) listed += e.hero == hero ? 1 : 0;
    EXPECT_EQ(listed, 1);
    const HeroCatalogueEntry& entry = CatalogueEntry(hero);
    EXPECT_EQ(entry.hero, hero);
    ASSERT_NE(entry.kit, nullptr);
    // Its own files, named after it.
    std::string file(VYR::ToString(hero));
    // File names are the lower-case hero name: Jelina must have "heroes/jelina.json" and
    // "abilities/jelina.json". An entry copied from another hero with its paths left unchanged
    // fails here.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(std::string(entry.dataFile), "heroes/" + file + ".json");
    EXPECT_EQ(std::string(entry.kit->file), "abilities/" + file + ".json");
}

TEST_P(HeroCatalogueEntries, KnowsTheModelsItsKitMakes) {
    platform::World world;
    // The player and AI models may differ in type, and both have to lead back to the same hero.
    for (const bool ai : {false, true}) {
        platform::GameObject& o = world.CreateObject("Hero");
        const auto& model = CatalogueEntry(Hero()).kit->addModel(o, ai);
        EXPECT_EQ(HeroOfModel(model), Hero()) << (ai ? "AI variant" : "player variant");
    }
}

TEST_P(HeroCatalogueEntries, InstalledAssetsHoldItsContentAndKit) {
    platform::World world;
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    const HeroContent& content = SharedAssets::Of(world)->Hero(Hero());
    ASSERT_NE(content.data, nullptr);
    EXPECT_EQ(content.data->HeroName, VYR::ToString(Hero()));
    ASSERT_NE(content.kit, nullptr);
    EXPECT_FALSE(content.kit->Abilities().Entries().empty());
    EXPECT_NE(content.factory, nullptr);
}

TEST_P(HeroCatalogueEntries, TheSparringKindIsAnother) {
    // Can hold only while there are at least two heroes.
    EXPECT_NE(NextHero(Hero()), Hero());
}

// The cases come from the enumeration and not from the catalogue, so a hero added to the
// enumeration without an entry fails instead of going untested.
INSTANTIATE_TEST_SUITE_P(EveryHero, HeroCatalogueEntries, ::testing::ValuesIn([] {
                             std::vector<HeroCase> all;
                             for (const auto& [hero, name] : VYR::EnumNames<::Heroes>::entries)
                                 all.push_back({std::string(name), hero});
                             return all;
                         }()),
                         vyr_test::CaseName<HeroCase>);

TEST(HeroCatalogue, NextHeroVisitsEveryHeroOnceInACycle) {
    std::set<::Heroes> seen;
    ::Heroes at = HeroCatalogue().front().hero;
    // Takes as many steps as there are entries. With two heroes A and B the walk is A, B and back
    // to A, with two seen. A shorter loop that left someone out would give a smaller set, even if
    // it ended at the start.
    for (std::size_t i = 0; i < HeroCatalogue().size(); ++i) {
        seen.insert(at);
        at = NextHero(at);
    }
    EXPECT_EQ(at, HeroCatalogue().front().hero);
    EXPECT_EQ(seen.size(), HeroCatalogue().size());
}

}  // namespace
