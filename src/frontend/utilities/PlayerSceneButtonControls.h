// The slide-in panels of the player scene. Each panel's button keeps its state in its own
// name and flips it on every press, playing the panel's animator state:
//
//   "CameraSettingButtonDown" → CameraControlPanel "Down", renamed "CameraSettingButtonUp",
//                               its first child's text "<" (and back: "Up", ">")
//   "ShopDown" / "ShopUp"     → ShopPanel "Up" / "Down"
//   "ChatRight" / "ChatLeft"  → ChatPanel "Left" / "Right"
//   "StatsUp" / "StatsDown"   → StatsPanel "Down" / "Up"
//   "MiniMapIIRight" / "MiniMapIILeft" → MinimapIIPanel "Left" / "Right"
//
// A press on an element of any other name does nothing. OpenShop() does only the "ShopDown"
// row; CloseShop() does nothing.
#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Frontend {

class PlayerSceneButtonControls : public platform::Component {
  public:
    platform::Ref<platform::Animator> CameraControlPanel;
    platform::Ref<platform::Animator> ShopPanel;
    platform::Ref<platform::Animator> ChatPanel;
    platform::Ref<platform::Animator> StatsPanel;
    platform::Ref<platform::Animator> MinimapIIPanel;
    bool _testShop = false;
    bool _testStats = false;

    /// A panel button: acts on the UI element selected now (the one pressed).
    void ButtonPressed();
    /// Acts on `button` by its name.
    void Press(platform::GameObject& button);
    void OpenShop();
    void CloseShop() {}
};

}  // namespace VYR::Frontend
