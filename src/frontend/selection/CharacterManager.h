// The hero selection screen: hero portraits, the hero shown with its ability panel, the lock-in
// button and a countdown. The countdown starts at 60 and shows 60 … 2; without a lock-in the
// player is sent back to "MainMenu" about a second after it showed 2. A lock-in shows the
// chosen hero and its abilities, stores "loadingHeroValue", sets the countdown to 10 and, 10
// seconds later, shows the loading canvas and starts the scene load.
//
// Every per-hero array is indexed by the Heroes value. The screen clears the loading data's
// allies when it opens (the ally picker fills them again).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "factories/hero/SO_LoadingData.h"
#include "frontend/SceneNames.h"
#include "frontend/splash/LoadScene.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Frontend {

class CharacterManager : public platform::Component {
  public:
    static constexpr float kBrowsingSeconds = 60.0f;
    static constexpr float kLockedInSeconds = 10.0f;

    std::vector<platform::Ref<platform::GameObject>> _selectableHeroes;
    std::vector<std::string> _selectableHeroesBackGrounds;
    std::vector<std::string> _allSelectedHeroThumbnails;
    std::vector<platform::Ref<platform::GameObject>> _selectableHeroesAbilities;
    std::shared_ptr<SO_LoadingData> _loadingData;
    /// The screen's background (a full-screen image, standing in for a sprite renderer).
    platform::Ref<platform::ui::Image> _heroesBackGroundActive;
    float _timeRemaining = 0.0f;
    platform::Ref<platform::ui::Text> timerTxt;
    std::vector<platform::ObjectTemplate> _heroThumbnail;
    platform::Ref<platform::GameObject> heroThumbailParent;
    platform::Ref<platform::ui::Text> _heroThumbnial;
    platform::Ref<platform::ui::Image> _selectedHeroThumbnail;
    platform::Ref<platform::ui::Button> _lockIn;
    platform::Ref<platform::GameObject> _heroSlider;
    platform::Ref<LoadScene> _loadScene;
    bool iSHeroSelected = false;
    int _mainValue = 0;
    platform::Ref<platform::GameObject> _loadingCanvas;

    /// A hero portrait: looks at hero `characterValue` and chooses it in the loading data.
    void characterButtonClick(int characterValue);
    /// The lock-in button.
    void SelectCharacter();
    /// Shows hero `value` and its ability panel alone (the lock-in does; the scene's portraits
    /// do too, so a player sees the hero looked at).
    void ShowHero(int value);

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine _Countdown();
    platform::Routine _LoadMatchAfterLockIn();
    void ClearThumbnails();
    bool IsHero(int value) const;
};

}  // namespace VYR::Frontend
