// The playable heroes, one entry each: the one place that lists them. Everything that differs
// by hero (its data file, its kit, its looks) is read from its entry, so a new hero is its own
// data and kit files and one entry here (docs/content.md, "Adding a hero").
#pragma once

#include <glm/vec4.hpp>
#include <span>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_kit.h"
#include "core/types/Enums.h"
#include "factories/hero/SO_LoadingData.h"

namespace VYR::Content {

/// Which figure the window dresses a hero in (content/presentation/hero_figure.h).
enum class HeroFigureKey { SpearBearer, RobedCaster };

struct HeroCatalogueEntry {
    ::Heroes hero;
    /// Its stats and object settings, under the data root (hero_file.h).
    const char* dataFile;
    const HeroKitEntry* kit;
    HeroFigureKey figure;
    /// Its colour and backdrop on the hero selection screen.
    glm::vec4 selectionColour;
    const char* selectionBackdrop;
    /// The loading data's lane of this hero when an AI plays it (the selection's lane toggles).
    AILane SO_LoadingData::*aiLane;
};

/// Every playable hero, in the order of the Heroes enumeration (the first is the default).
std::span<const HeroCatalogueEntry> HeroCatalogue();

/// The entry of `hero` (every enumerator has one).
const HeroCatalogueEntry& CatalogueEntry(::Heroes hero);

/// The hero after `hero` in the catalogue, the last one followed by the first: a hero of another
/// kind (the sparring partner's) whatever the roster's size.
::Heroes NextHero(::Heroes hero);

/// The hero whose kit made `model`; the first hero for a model no kit claims.
::Heroes HeroOfModel(const Actor::Hero::VYR_Hero_Actor& model);

}  // namespace VYR::Content
