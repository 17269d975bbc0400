// The English text of a "hud" table entry, as a player with the default language reads it, for
// tests of code that hands out table entries (the ability bar's labels).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/texts/HudTexts.h"
#include "platform/localization/localization.h"
#include "platform/scene/world.h"

namespace vyr_test {

inline std::string English(const std::string& key, const std::vector<std::string>& arguments = {}) {
    static const std::unique_ptr<platform::World> world = [] {
        auto w = std::make_unique<platform::World>();
        auto& texts = w->AddService<platform::Localization>();
        const platform::Status loaded = texts.Load(std::string(VYR_DATA_DIR) + "/locales");
        EXPECT_TRUE(loaded) << loaded.Message();
        texts.SelectLocale(texts.IndexOf("en"));
        return w;
    }();
    return VYR::Hud::HudText(*world, key, arguments);
}

}  // namespace vyr_test
