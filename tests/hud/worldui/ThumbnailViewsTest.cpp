// The HUD thumbnails: the selected hero's name, and the player's hero picture from the stored
// preference "loadingHeroValue" (a stored value without a picture keeps the image, with a
// warning).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/settings/PlayerPreferences.h"
#include "factories/hero/SO_LoadingData.h"
#include "hud/worldui/VYR_Hero_Thumbnail_View.h"
#include "hud/worldui/VYR_PlayerThumbnail_View.h"
#include "platform/log/log.h"
#include "platform/ui/ui_factory.h"
#include "support/temp_dir.h"

namespace W = VYR::Views::WorldUI;

TEST(HeroThumbnail, ShowsTheSelectedHerosName) {
    platform::World world;
    platform::ui::Canvas& canvas = platform::ui::CreateCanvas(world, "C");
    auto& text = platform::ui::CreateUiObject(world, "Name", canvas.gameObject())
                     .gameObject()
                     .AddComponent<platform::ui::Text>();
    VYR::SO_LoadingData data;
    auto& view = canvas.gameObject().AddComponent<W::VYR_Hero_Thumbnail_View>();
    view._heroName = &text;
    view._loadingData = &data;
    data.SelectedHero = ::Heroes::Jelina;
    view.UpdateHeroName();
    EXPECT_EQ(text.GetText(), "Jelina");
    data.SelectedHero = ::Heroes::Adae;
    view.UpdateHeroName();
    EXPECT_EQ(text.GetText(), "Adae");
}

namespace {

/// The picture shown before the first frame with `stored` under "loadingHeroValue" (absent: no
/// preference holder), starting from the sprite "none".
std::string PictureWith(std::optional<std::int32_t> stored, const TempDir& dir) {
    platform::World world;
    if (stored) {
        // Written as the selection screen stores it, then read by the world's holder.
        platform::Preferences store(dir.Path() / "prefs.json");
        if (!store.SetInt(W::kLoadingHeroValue, *stored)) return "write failed";
        world.AddService<VYR::PlayerPreferences>(dir.Path() / "prefs.json");
    }
    platform::ui::Canvas& canvas = platform::ui::CreateCanvas(world, "C");
    auto& image = platform::ui::CreateUiObject(world, "Picture", canvas.gameObject())
                      .gameObject()
                      .AddComponent<platform::ui::Image>();
    image.SetSprite("none");
    auto& view = canvas.gameObject().AddComponent<W::VYR_PlayerThumbnail_View>();
    view._playerThumbnailsData = {"adae_portrait", "jelina_portrait"};
    view._playerThumbnailImage = &image;
    world.Step(1.0f / 60.0f);
    return image.Sprite();
}

}  // namespace

TEST(PlayerThumbnail, ShowsThePictureOfTheStoredHero) {
    TempDir dir;
    EXPECT_EQ(PictureWith(1, dir), "jelina_portrait");
}

TEST(PlayerThumbnail, WithoutAStoredValueTheFirstHerosPictureShows) {
    TempDir dir;
    EXPECT_EQ(PictureWith(std::nullopt, dir), "adae_portrait");
}

TEST(PlayerThumbnail, AStoredValueWithoutAPictureKeepsTheImageWithAWarning) {
    TempDir dir;
    platform::LogCapture log;
    EXPECT_EQ(PictureWith(7, dir), "none");
    EXPECT_TRUE(log.Contains("no player thumbnail for loadingHeroValue 7"));
}
