// A hero's authored stats: one asset per hero, loaded from data/heroes/<hero>.json.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "factories/templates/SDamageDealerTemplate.h"
#include "factories/templates/SDamageableTemplate.h"
#include "factories/templates/SManaUserTemplate.h"
#include "platform/assets/json_reader.h"

namespace VYR::Actor::Hero::Factory {

class VYR_SO_HeroDataTemplate {
  public:
    enum class EHasMana : std::int32_t { YES = 0, NO = 1 };

    std::string HeroName;  ///< becomes the hero's ActorName
    VYR::Factory::SDamageableTemplate DamageableTemplate;
    VYR::Factory::SDamageDealerTemplate DamageDealerTemplate;
    EHasMana HasMana = EHasMana::YES;
    VYR::Factory::SManaUserTemplate ManaUserTemplate;  ///< ignored when HasMana is NO
};

/// Reads the template's five fields (other members of the file are left to their own readers).
VYR_SO_HeroDataTemplate ParseHeroDataTemplate(const platform::JsonReader& reader);

/// Authoring checks that need the level cap: growth must keep the attack interval at least
/// 0.05 s and the critical chance at most 100 up to `maxLevel`. One message per problem, each
/// naming `file` and the field.
std::vector<std::string> ValidateHeroGrowth(const VYR_SO_HeroDataTemplate& hero,
                                            std::int32_t maxLevel, const std::string& file);

}  // namespace VYR::Actor::Hero::Factory
