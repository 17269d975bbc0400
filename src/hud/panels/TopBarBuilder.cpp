// The top bar: K / D / A, minion kills, gold, the match clock; a caption over each number.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

namespace {
constexpr glm::vec2 kBarSize{440.0f, 44.0f};
constexpr float kCaptionTop = 2.0f;
// The captions are 14 high and start at 2, so the values begin where they end; 16 + 26 = 42 stays
// within the bar's 44.
constexpr float kValueTop = 16.0f;
constexpr glm::vec2 kValue{34.0f, 26.0f};

// Makes one number of the bar in the common size and height; callers choose just the name, the x
// and, if needed, the colour. It starts as "0", so the bar reads as a full line before a view
// writes to it.
ui::Text& Number(const BuildContext& c, platform::GameObject& bar, const char* name, float x,
                 glm::vec4 colour = kTextColour) {
    ui::Text& t =
        Label(c.world, name, bar, {x, kValueTop}, kValue, 18, ui::TextAnchor::MiddleCenter, colour);
    t.SetText("0");
    return t;
}
}  // namespace

void BuildTopBar(const BuildContext& c, HudPanelsObjects& out) {
    ui::RectTransform& frame =
        Place(c.world, "TopBar", c.root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -4.0f}, kBarSize);
    platform::GameObject& bar = frame.gameObject();
    Backdrop(bar);

    // Spans x = 10 to 140, so its centre at 75 is also the centre of the deaths number (58 + 34 /
    // 2), the middle one of the three.
    HudLabel(c.world, "KdaCaption", bar, {10, kCaptionTop}, {130, 14}, 11, "KdaCaption",
             ui::TextAnchor::MiddleCenter);
    auto& kda = bar.AddComponent<VYR_KDA_View>();
    kda._loadingData = c.loadingData;
    kda._kills = platform::Ref<ui::Text>(&Number(c, bar, "Kills", 8));
    // The slashes are fixed text, so no view keeps a reference to them. Their boxes reach 4 into
    // the number before them (38 against 8 + 34 = 42); the centred text keeps the glyphs apart.
    Label(c.world, "Slash", bar, {38, kValueTop}, {16, 26}, 18, ui::TextAnchor::MiddleCenter,
          kCaptionColour)
        .SetText("/");
    kda._deaths = platform::Ref<ui::Text>(&Number(c, bar, "Deaths", 58));
    Label(c.world, "Slash", bar, {88, kValueTop}, {16, 26}, 18, ui::TextAnchor::MiddleCenter,
          kCaptionColour)
        .SetText("/");
    kda._assists = platform::Ref<ui::Text>(&Number(c, bar, "Assists", 108));
    out.kda = platform::Ref<VYR_KDA_View>(&kda);

    HudLabel(c.world, "MinionCaption", bar, {152, kCaptionTop}, {70, 14}, 11, "MinionKillsShort",
             ui::TextAnchor::MiddleCenter);
    // Written by the same view as K / D / A. Its centre, 170 + 17 = 187, matches that of the
    // caption above it (152 + 35).
    kda._minionKills = platform::Ref<ui::Text>(&Number(c, bar, "MinionKills", 170));

    HudLabel(c.world, "GoldCaption", bar, {232, kCaptionTop}, {96, 14}, 11, "Gold",
             ui::TextAnchor::MiddleCenter);
    // Built without Number, as gold needs more room: 96 wide like its caption, where Number gives
    // 34.
    ui::Text& goldText = Label(c.world, "Gold", bar, {232, kValueTop}, {96, 26}, 18,
                               ui::TextAnchor::MiddleCenter, kGoldColour);
    goldText.SetText("0");
    // This view shares the bar's object with the K / D / A view, while the clock's view below sits
    // on its own text.
    auto& gold = bar.AddComponent<GoldUIComponent>();
    gold.loadingData = c.loadingData;
    gold.goldValueDisplay = platform::Ref<ui::Text>(&goldText);
    out.gold = platform::Ref<GoldUIComponent>(&gold);

    HudLabel(c.world, "ClockCaption", bar, {336, kCaptionTop}, {96, 14}, 11, "Clock",
             ui::TextAnchor::MiddleCenter);
    ui::Text& clockText =
        Label(c.world, "Clock", bar, {336, kValueTop}, {96, 26}, 18, ui::TextAnchor::MiddleCenter);
    auto& clock = clockText.gameObject().AddComponent<MatchClockView>();
    clock.text = platform::Ref<ui::Text>(&clockText);
    // Appended and not assigned, because the scoreboard adds its clock to the same list.
    out.clocks.emplace_back(&clock);
}

}  // namespace VYR::Hud::Panels
