/*
 * Both parts are parsed from the same reader, and the name check follows once both are filled.
 */
#include "content/heroes/hero_file.h"

namespace VYR::Content {

HeroFile ParseHeroFile(const platform::JsonReader& reader, std::string_view heroName) {
    HeroFile file;
    file.data = Actor::Hero::Factory::ParseHeroDataTemplate(reader);
    file.object = ParseHeroObjectSettings(reader);
    // An empty HeroName passes without a check; any other must match exactly, letter case
    // included.
    if (!file.data.HeroName.empty() && file.data.HeroName != heroName)
        reader.Fail("HeroName", "expected " + platform::QuoteText(heroName) +
                                    " (the hero this file describes), got " +
                                    platform::QuoteText(file.data.HeroName));
    return file;
}

}  // namespace VYR::Content
