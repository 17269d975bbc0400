/*
 * Builds the announcer's object tree in code and wires its views to their images, texts and data.
 * BuildAnnouncer creates the canvas, lets DeathTitle and TextAnnouncer fill its root, and only
 * then activates it. The death title is one lasting object that is shown and hidden, while the
 * text announcer receives templates whose parts are added when a banner is made from them. Small
 * helpers give the images and lines of both the same setup.
 */
#include "hud/announcer/AnnouncerLayout.h"

#include <cmath>

#include "core/constants/VYR_GameplayMessagesConstantes.h"
#include "hud/announcer/AnnouncerBannerKeys.h"
#include "hud/announcer/BannerAnimation.h"
#include "hud/announcer/RiverMonsterBanner.h"
#include "hud/icons/UnitPortraits.h"
#include "platform/ui/image.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

constexpr glm::vec2 kReference{1280.0f, 720.0f};
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTitleSize{600.0f, 76.0f};
constexpr glm::vec2 kBannerSize{560.0f, 44.0f};
constexpr float kPortrait = 64.0f;
constexpr glm::vec4 kPanel{0.03f, 0.04f, 0.06f, 0.84f};
constexpr glm::vec4 kTitleInk{1.0f, 0.9f, 0.62f, 1.0f};
constexpr glm::vec4 kBannerInk{0.95f, 0.96f, 1.0f, 1.0f};
constexpr glm::vec4 kMonsterPanel{0.04f, 0.16f, 0.12f, 0.86f};
constexpr glm::vec4 kFrame{0.1f, 0.11f, 0.14f, 1.0f};
constexpr glm::vec4 kKillerRim{0.95f, 0.4f, 0.3f, 1.0f};
constexpr glm::vec4 kDeadRim{0.7f, 0.72f, 0.78f, 1.0f};

ui::Image& AddImage(GameObject& o, const std::string& sprite, glm::vec4 colour) {
    ui::Image& image = o.AddComponent<ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(colour);
    // Raycasts are switched off here and in AddLine, so a graphic added without these helpers has
    // to do the same itself.
    image.SetRaycastTarget(false);
    return image;
}

/// A localized line filling `o`, centred.
ui::LocalizedText& AddLine(GameObject& o, int fontSize, glm::vec4 ink) {
    ui::Text& text = o.AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(ui::TextAnchor::MiddleCenter);
    text.SetColor(ink);
    text.SetRaycastTarget(false);
    // The caller sets the entry: a banner template does so at once, while the death title leaves
    // it to its view at each death.
    return o.AddComponent<ui::LocalizedText>();
}

/// A portrait on a round frame at `x` from the title's centre; returns the portrait's image.
ui::Image& Portrait(platform::World& world, const char* name, GameObject& title, float x,
                    glm::vec4 rim) {
    // The frame and its rim are 64 + 8 = 72 across and the picture 64 * 0.86, about 55, which
    // leaves roughly 8.5 units of frame showing around it.
    GameObject& frame = ui::CreateUiObject(world, name, title, kCentre, kCentre, {x, 0.0f},
                                           glm::vec2(kPortrait + 8.0f))
                            .gameObject();
    AddImage(frame, "circle", kFrame);
    AddImage(ui::CreateUiObject(world, "Rim", frame, kCentre, kCentre, {0, 0},
                                glm::vec2(kPortrait + 8.0f))
                 .gameObject(),
             "ring", rim);
    GameObject& picture = ui::CreateUiObject(world, "Portrait", frame, kCentre, kCentre, {0, 0},
                                             glm::vec2(kPortrait * 0.86f))
                              .gameObject();
    return AddImage(picture, "", glm::vec4(1.0f));
}

/// A banner template of the text announcer: a panel with one localized line that fades in and
/// out and removes itself after kBannerSeconds.
platform::ObjectTemplate BannerTemplate(std::string name, BannerText text, glm::vec4 panel,
                                        bool riverMonster) {
    // The text is moved into the lambda, which then owns it, because the lambda outlives this call
    // and runs when a banner is made.
    return {std::move(name), [text = std::move(text), panel, riverMonster](GameObject& o) {
                ui::RectTransform& r = o.AddComponent<ui::RectTransform>();
                r.SetAnchors(kCentre, kCentre);
                r.SetPivot(kCentre);
                r.SetSizeDelta(kBannerSize);
                AddImage(o, "panel", panel);
                // The line is inset from the panel to 536 x 40, 12 units on each side and 2 above
                // and below.
                GameObject& line = ui::CreateUiObject(o.world(), "Text", o, kCentre, kCentre,
                                                      {0, 0}, kBannerSize - glm::vec2(24.0f, 4.0f))
                                       .gameObject();
                ui::LocalizedText& localized = AddLine(line, 24, kBannerInk);
                localized.SetEntry(kAnnouncerTable, text.key);
                localized.SetArguments(text.arguments);
                // The key set above is the neutral one; this component lets SetSlayer replace it
                // with the text for one side.
                if (riverMonster) o.AddComponent<RiverMonsterBanner>();
                // Added after the panel and the line, because BannerAnimation collects the
                // graphics below it only once, at its first enable, and would not fade any added
                // later.
                auto& animation = o.AddComponent<BannerAnimation>();
                animation.seconds = kBannerSeconds;
                animation.removeWhenDone = true;
            }};
}

VYR_DeathAnouncement_View& DeathTitle(platform::World& world, GameObject& root,
                                      const AnnouncerInputs& inputs) {
    // The view sits on the holder and hides only the TitleContainer below it. Were both on one
    // object, hiding the title would switch off the view too, along with its part in the next
    // death.
    GameObject& holder =
        ui::CreateUiObject(world, "DeathTitle", root, kTopCentre, kTopCentre, {0, -56}, kTitleSize)
            .gameObject();
    GameObject& title =
        ui::CreateUiObject(world, "TitleContainer", holder, kCentre, kCentre, {0, 0}, kTitleSize)
            .gameObject();
    AddImage(title, "panel", kPanel);
    auto& view = holder.AddComponent<VYR_DeathAnouncement_View>();
    view._loadingData = inputs.loadingData;
    view._titleContainer = &title;
    // The centre lands at -(600 - 64) / 2 + 4 = -264, so the 72-wide frame spans -300 to -228 and
    // its outer edge meets the panel's. The dead unit's frame mirrors it at +264.
    view._killerUnitThumbnail =
        &Portrait(world, "Killer", title, -(kTitleSize.x - kPortrait) * 0.5f + 4.0f, kKillerRim);
    view._deadUnitThumbnail =
        &Portrait(world, "Dead", title, (kTitleSize.x - kPortrait) * 0.5f - 4.0f, kDeadRim);
    // The width is 600 - 128 - 32 = 440, so the text area ends at 220 on either side, 8 units
    // short of the portrait frames. A change to kPortrait or the frame margin shifts this gap.
    GameObject& line = ui::CreateUiObject(world, "Title", title, kCentre, kCentre, {0, 0},
                                          {kTitleSize.x - 2.0f * kPortrait - 32.0f, kTitleSize.y})
                           .gameObject();
    view._localizedTitleText = &AddLine(line, 30, kTitleInk);
    auto& animation = title.AddComponent<BannerAnimation>();
    // The same constant times the wait in ShowTitle, so the fade-out ends as the view hides the
    // title.
    animation.seconds =
        static_cast<float>(VYR_GameplayMessagesConstantes::DeathAnouncementDuration);
    // Hidden before the root is activated, so the title's animation first enables, and records its
    // look, at the first death.
    title.SetActive(false);
    view.SetListenedChannel(inputs.deathEvent);
    return view;
}

VYR_Text_Announcer_View& TextAnnouncer(platform::World& world, GameObject& root,
                                       const AnnouncerInputs& inputs) {
    GameObject& o = ui::CreateUiObject(world, "TextAnnouncer", root, kTopCentre, kTopCentre,
                                       {0, -140}, kBannerSize)
                        .gameObject();
    auto& view = o.AddComponent<VYR_Text_Announcer_View>();
    view._announcerData = inputs.announcerData;
    view._loadingData = inputs.loadingData;
    view._announcerGeneral = {
        BannerTemplate("WelcomeBanner", {AnnouncerBannerKeys::kWelcome, {}}, kPanel, false),
        BannerTemplate("WavesBanner",
                       SecondOpeningText(inputs.delayBeforeFirstWave, inputs.delayBetweenWaves),
                       kPanel, false)};
    view._announcerTextRiverMonster = {BannerTemplate(
        "RiverMonsterBanner", {AnnouncerBannerKeys::kRiverMonsterSlain, {}}, kMonsterPanel, true)};
    return view;
}

}  // namespace

BannerText SecondOpeningText(float delayBeforeFirstWave, float delayBetweenWaves) {
    // The moment the second banner appears, in seconds from the start of the match, taken from the
    // view's own delays so that the two stay in step.
    constexpr float shownAt =
        VYR_Text_Announcer_View::kFirstOpeningDelay + VYR_Text_Announcer_View::kSecondOpeningDelay;
    const auto whole = [](float seconds) {
        // Rounds up, but the small subtraction keeps float error from adding a second: 12.0004
        // gives 12, while 12.3 gives 13.
        return std::to_string(static_cast<long long>(std::ceil(seconds - 1e-3f)));
    };
    // If the banner appears at 8 s and the first wave is due at 20.5 s, 12.5 s are left and the
    // text says 13. A wave due exactly when the banner appears counts as already marching.
    if (delayBeforeFirstWave > shownAt)
        return {AnnouncerBannerKeys::kMinionsSpawnIn, {whole(delayBeforeFirstWave - shownAt)}};
    return {AnnouncerBannerKeys::kMinionWaves, {whole(delayBetweenWaves)}};
}

AnnouncerObjects BuildAnnouncer(platform::World& world, AnnouncerInputs inputs, int sortingOrder) {
    Icons::InstallUnitPortraits(world);
    ui::Canvas& canvas =
        ui::CreateCanvas(world, kAnnouncerCanvas, ui::RenderMode::ScreenSpaceOverlay, sortingOrder);
    canvas.SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(kReference);
    // A value of 1 matches the height alone: on a screen 1080 pixels high one canvas unit is 1.5
    // pixels, whatever the width.
    canvas.SetMatchWidthOrHeight(1.0f);
    GameObject& root = canvas.gameObject();
    // Built inactive: every part is wired before its components first enable.
    root.SetActive(false);
    AnnouncerObjects out;
    out.canvas = &canvas;
    out.deathTitle = &DeathTitle(world, root, inputs);
    out.textAnnouncer = &TextAnnouncer(world, root, inputs);
    root.SetActive(true);
    return out;
}

}  // namespace VYR::Hud
