/*
 * Copies the "HeroObject" member field by field, giving the reader each number's accepted range; a
 * payout of 0 lies within it, -1 outside.
 */
#include "content/heroes/hero_object_settings.h"

namespace VYR::Content {

HeroObjectSettings ParseHeroObjectSettings(const platform::JsonReader& heroFile) {
    const platform::JsonReader r = heroFile.Object("HeroObject");
    HeroObjectSettings s;
    s.Icon = r.String("Icon");
    s.Speed = r.Float("Speed", 0.5, 20.0);
    s.ExperienceOnDeath = r.Int("ExperienceOnDeath", 0, 100'000);
    s.GoldOnDeath = r.Int("GoldOnDeath", 0, 100'000);
    return s;
}

}  // namespace VYR::Content
