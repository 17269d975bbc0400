/*
 * Holds the fixed table of heroes and the lookups over it: by enumerator, by model and by
 * position. The lookups walk the same static array, so its order decides both the default hero and
 * the succession in NextHero.
 */
#include "content/heroes/hero_catalogue.h"

#include <array>

#include "content/heroes/adae_kit_entry.h"
#include "content/heroes/jelina_kit_entry.h"
#include "platform/log/assert.h"

namespace VYR::Content {

std::span<const HeroCatalogueEntry> HeroCatalogue() {
    // Built on the first call and never moved, so spans, entry references and kit pointers stay
    // valid.
    static const std::array entries = {
        HeroCatalogueEntry{::Heroes::Adae,
                           "heroes/adae.json",
                           &AdaeKit(),
                           HeroFigureKey::SpearBearer,
                           {0.80f, 0.62f, 0.32f, 1.0f},
                           "diamond",
                           &SO_LoadingData::AIAdaeLane},
        HeroCatalogueEntry{::Heroes::Jelina,
                           "heroes/jelina.json",
                           &JelinaKit(),
                           HeroFigureKey::RobedCaster,
                           {0.74f, 0.36f, 0.86f, 1.0f},
                           "circle",
                           &SO_LoadingData::AIJelinaLane},
    };
    return entries;
}

const HeroCatalogueEntry& CatalogueEntry(::Heroes hero) {
    for (const HeroCatalogueEntry& e : HeroCatalogue())
        if (e.hero == hero) return e;
    VYR_ASSERT(false, "every hero has a catalogue entry");
    // Gives the function a value to return if execution continues past the assertion.
    return HeroCatalogue().front();
}

::Heroes NextHero(::Heroes hero) {
    const std::span<const HeroCatalogueEntry> all = HeroCatalogue();
    // CatalogueEntry returns a reference into this same array, so subtracting the pointers gives
    // the index. With two heroes, Jelina at 1 gives (1 + 1) % 2 = 0, which is Adae.
    const std::size_t at = static_cast<std::size_t>(&CatalogueEntry(hero) - all.data());
    return all[(at + 1) % all.size()].hero;
}

::Heroes HeroOfModel(const Actor::Hero::VYR_Hero_Actor& model) {
    // The first kit that claims the model wins, so madeModel must not accept another hero's model.
    for (const HeroCatalogueEntry& e : HeroCatalogue())
        if (e.kit->madeModel(model)) return e.hero;
    return HeroCatalogue().front().hero;
}

}  // namespace VYR::Content
