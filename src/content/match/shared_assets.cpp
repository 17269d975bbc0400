#include "content/match/shared_assets.h"

#include "content/heroes/hero_templates.h"
#include "content/map/map_loader.h"

namespace VYR::Content {

namespace {
using Actor::Hero::Factory::ParseHeroDataTemplate;
using Actor::Hero::Factory::ValidateHeroGrowth;
using Actor::Hero::Factory::VYR_SO_Hero_Factory;
using Actor::Hero::Factory::VYR_SO_HeroDataTemplate;
}  // namespace

SharedAssets* SharedAssets::Of(const platform::World& world) {
    return world.GetService<SharedAssets>();
}

std::string SharedAssets::Install(platform::World& world, const std::filesystem::path& dataRoot) {
    if (Of(world)) return {};
    auto candidate = std::make_unique<SharedAssets>(dataRoot);
    if (std::string errors = candidate->LoadAll(); !errors.empty()) return errors;
    world.AddService<SharedAssets>(std::move(*candidate));
    return {};
}

std::string SharedAssets::LoadAll() {
    std::string errors;
    auto levels =
        store.Load<InGameLevels::VYR_SO_LevelSystem>(kLevelsFile, InGameLevels::ParseLevelSystem);
    errors += levels.error;
    levelSystem = levels.asset;
    auto dealers = Controllers::Attack::Implementation::LoadDamageDealerCatalog(store);
    errors += dealers.error;
    damageDealers = dealers.asset;

    auto loadHero = [&](const char* file, ::Heroes hero, HeroContent& out) {
        auto data = store.Load<VYR_SO_HeroDataTemplate>(file, ParseHeroDataTemplate);
        auto object = store.Load<HeroObjectSettings>(file, ParseHeroObjectSettings);
        errors += data.error;
        if (!data.error.empty()) return;  // a broken file would be reported twice
        errors += object.error;
        if (!object) return;
        if (levelSystem)
            for (const std::string& p : ValidateHeroGrowth(*data.asset, levelSystem->MaxLevel(),
                                                           (store.Root() / file).string()))
                errors += p + "\n";
        out.data = data.asset;
        out.object = object.asset;
        out.factory =
            std::make_shared<VYR_SO_Hero_Factory>(HeroUnitTemplate(hero, out), targettableMap);
    };
    MapLoadResult layout = LoadMapLayout((store.Root() / kMapFile).string());
    errors += layout.error;
    map = layout.layout;

    auto camera = store.Load<Camera::CameraSetting>(kCameraFile, Camera::ParseCameraSetting);
    errors += camera.error;
    if (camera) {
        auto setting = std::make_shared<Camera::CameraSetting>(*camera.asset);
        setting->loadingData = loadingData;
        cameraSetting = std::move(setting);
    }

    loadHero(kAdaeFile, ::Heroes::Adae, adae);
    loadHero(kJelinaFile, ::Heroes::Jelina, jelina);
    return errors;
}

}  // namespace VYR::Content
