/*
 * Drives hero selection from the portrait click to the start of the match load. A click records
 * the choice in _mainValue and the loading data; the lock-in reads _mainValue, shows and stores
 * that hero and starts a second routine that loads the match. The countdown runs beside it and
 * shares _timeRemaining and iSHeroSelected with the lock-in, which is how a locked-in player
 * avoids being sent back to the main menu.
 */
#include "frontend/selection/CharacterManager.h"

#include <cmath>
#include <string>

#include "core/settings/PlayerPreferences.h"
#include "core/types/EnumNames.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Frontend {

namespace {

// Hides everything first, then shows one, so an index past the end leaves all of them hidden.
void ShowOnly(std::vector<platform::Ref<platform::GameObject>>& objects, std::size_t shown) {
    for (auto& o : objects)
        if (platform::GameObject* g = o.Get()) g->SetActive(false);
    if (shown < objects.size())
        if (platform::GameObject* g = objects[shown].Get()) g->SetActive(true);
}

// LoadingManager::Awake compares this value with SelectedHero before it shows the hero's
// thumbnail, so the two have to agree.
void StoreHeroValue(platform::World& world, int value) {
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world))
        (void)prefs->SetInt(PreferenceKeys::loadingHeroValue, value);
    platform::Log::Info("loadingHeroValue " + std::to_string(value));
}

}  // namespace

void CharacterManager::Awake() {
    ClearThumbnails();
    // Resets the stored choice to hero 0, the same value _mainValue starts with, provided the
    // first hero object exists.
    if (!_selectableHeroes.empty() && _selectableHeroes.front().Get()) StoreHeroValue(world(), 0);
    if (_loadingData) _loadingData->allyHeroes.clear();
    iSHeroSelected = false;
}

void CharacterManager::Start() {
    _timeRemaining = kBrowsingSeconds;
    StartRoutine(platform::Segment::Physics, _Countdown());
}

platform::Routine CharacterManager::_Countdown() {
    while (true) {
        if (platform::ui::Text* t = timerTxt.Get())
            t->SetText(std::to_string(static_cast<int>(std::lround(_timeRemaining))));
        // Lowered before the wait and tested after it: showing 2 leaves 1, and a second later the
        // loop ends, so 1 is never shown. A lock-in during that wait sets 10, which passes the
        // test, and the count continues from 10.
        _timeRemaining -= 1.0f;
        co_await platform::WaitSeconds{1.0f};
        if (_timeRemaining <= 1.0f) {
            // After a lock-in the countdown just ends; _LoadMatchAfterLockIn starts the match.
            if (!iSHeroSelected) platform::SceneManager::Of(world()).Load(kMainMenuScene);
            co_return;
        }
    }
}

bool CharacterManager::IsHero(int value) const {
    // Valid values run from 0 to the number of named Heroes less one, which assumes the enum is
    // numbered without gaps from 0.
    return value >= 0 && value < static_cast<int>(EnumNames<::Heroes>::entries.size());
}

void CharacterManager::characterButtonClick(int characterValue) {
    if (!IsHero(characterValue)) {
        platform::Log::Warning("no hero " + std::to_string(characterValue) + " to choose");
        return;
    }
    if (platform::ui::Button* b = _lockIn.Get()) b->SetInteractable(true);
    // Stored only after the IsHero check, so a rejected click leaves the earlier choice and the
    // widgets as they were.
    _mainValue = characterValue;
    const auto hero = static_cast<::Heroes>(characterValue);
    if (_loadingData) _loadingData->SelectedHero = hero;
    if (platform::ui::Text* t = _heroThumbnial.Get()) t->SetText(HeroName(hero));
    if (platform::ui::Image* i = _selectedHeroThumbnail.Get())
        if (static_cast<std::size_t>(characterValue) < _allSelectedHeroThumbnails.size())
            i->SetSprite(_allSelectedHeroThumbnails[static_cast<std::size_t>(characterValue)]);
}

void CharacterManager::ShowHero(int value) {
    if (!IsHero(value)) return;
    ShowOnly(_selectableHeroes, static_cast<std::size_t>(value));
    ShowOnly(_selectableHeroesAbilities, static_cast<std::size_t>(value));
}

void CharacterManager::SelectCharacter() {
    // A negative value would turn into a huge index here and fail the size checks below.
    const auto index = static_cast<std::size_t>(_mainValue);
    ShowHero(_mainValue);
    if (platform::ui::Image* back = _heroesBackGroundActive.Get())
        if (index < _selectableHeroesBackGrounds.size())
            back->SetSprite(_selectableHeroesBackGrounds[index]);
    StoreHeroValue(world(), _mainValue);
    // Empties the parent first, so it does not gather a thumbnail from an earlier choice.
    ClearThumbnails();
    if (platform::GameObject* parent = heroThumbailParent.Get();
        parent && index < _heroThumbnail.size()) {
        platform::GameObject& thumb = world().Instantiate(
            _heroThumbnail[index], glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &parent->transform());
        thumb.transform().SetLocalScale(glm::vec3(1.0f));
    }
    if (platform::GameObject* slider = _heroSlider.Get()) slider->SetActive(false);
    if (platform::ui::Button* b = _lockIn.Get()) b->SetInteractable(false);
    _timeRemaining = kLockedInSeconds;  // the running countdown goes on from here
    // Must be set before the countdown runs out, or _Countdown loads the main menu.
    iSHeroSelected = true;
    StartRoutine(platform::Segment::Frame, _LoadMatchAfterLockIn());
}

platform::Routine CharacterManager::_LoadMatchAfterLockIn() {
    // Has its own wait, independent of the countdown's text: the load follows 10 seconds after the
    // lock-in, whatever the timer shows.
    co_await platform::WaitSeconds{kLockedInSeconds};
    if (platform::GameObject* canvas = _loadingCanvas.Get()) canvas->SetActive(true);
    if (LoadScene* load = _loadScene.Get()) load->Load();
}

void CharacterManager::ClearThumbnails() {
    platform::GameObject* parent = heroThumbailParent.Get();
    if (!parent) return;
    // Walks a copy of the child list, so destroying children cannot disturb the loop.
    const std::vector<platform::Transform*> children = parent->transform().Children();
    for (platform::Transform* child : children) world().Destroy(child->gameObject());
}

}  // namespace VYR::Frontend
