// A hero's data file (data/heroes/<hero>.json) read as one document: the stat template
// (VYR_SO_HeroDataTemplate) and the object settings ("HeroObject"), so that a key neither part
// knows is reported.
#pragma once

#include <string_view>

#include "content/heroes/hero_object_settings.h"
#include "factories/hero/VYR_SO_HeroDataTemplate.h"
#include "platform/assets/json_reader.h"

namespace VYR::Content {

struct HeroFile {
    Actor::Hero::Factory::VYR_SO_HeroDataTemplate data;
    HeroObjectSettings object;
};

/// Reads both parts; "HeroName" must be `heroName`, the hero the file is loaded for (a file
/// naming another hero would show it under the wrong name).
HeroFile ParseHeroFile(const platform::JsonReader& reader, std::string_view heroName);

}  // namespace VYR::Content
