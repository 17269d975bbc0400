// The minimap's model: the panel's zoom state and placements, and the ping state the ping
// controller and view share. Setter rules:
//   IsZoomed               change-only, raises OnZoom(value)
//   HasPinged              pulse: true raises OnPinged and falls back to false; false does nothing
//   HasReachedPingLimit    stored on change; becoming true raises OnMaxPingReached
//   PingCount, PreviousPingIndex, SelectedMobaPing, SpamPingLimit, IsEnlarged, LastPingPosition
//                          stored on change, no event
// The other properties are plain layout and tuning data, set when the HUD is built.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "minimap/EMobaPing.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/ui/rect_transform.h"

namespace VYR::MOBAGame::Minimap {

/// A ping marker's object template with the kind its VYR_MobaPing carries (an object template
/// is a builder, so the kind is recorded beside it instead of read from a built object).
struct PingTemplate {
    EMobaPing ping = EMobaPing::None;
    platform::ObjectTemplate object;
};

class VYR_Minimap_Actor : public platform::Component {
  public:
    // --- layout (scene data)
    platform::Ref<platform::ui::RectTransform> _enlargedMapPositionReference;
    platform::Ref<platform::ui::RectTransform> MinimapRectTransform() const {
        return _rectTransform;
    }
    void SetMinimapRectTransform(platform::ui::RectTransform* rect) {
        _rectTransform = platform::Ref<platform::ui::RectTransform>(rect);
    }
    const std::vector<PingTemplate>& PingTemplates() const { return _pingTemplates; }
    void SetPingTemplates(std::vector<PingTemplate> templates) {
        _pingTemplates = std::move(templates);
    }

    // --- ping tuning
    float PenalityDelay() const { return _penalityDelay; }
    void SetPenalityDelay(float seconds) { _penalityDelay = seconds; }
    float CountResetDelay() const { return _countResetDelay; }
    void SetCountResetDelay(float seconds) { _countResetDelay = seconds; }
    int SpamPingLimit() const { return _spamPingLimit; }
    void SetSpamPingLimit(int limit) { _spamPingLimit = limit; }

    // --- ping state
    int PingCount() const { return _spamPingCount; }
    void SetPingCount(int count) { _spamPingCount = count; }
    glm::vec3 LastPingPosition() const { return _lastPingPosition; }
    void SetLastPingPosition(glm::vec3 position) { _lastPingPosition = position; }
    int PreviousPingIndex() const { return _previousPingIndex; }
    void SetPreviousPingIndex(int index) { _previousPingIndex = index; }
    bool HasPinged() const { return _hasPinged; }
    void SetHasPinged(bool pinged);
    bool HasReachedPingLimit() const { return _hasReachedPingLimit; }
    void SetHasReachedPingLimit(bool reached);
    EMobaPing SelectedMobaPing() const { return _selectedMobaPing; }
    void SetSelectedMobaPing(EMobaPing ping) { _selectedMobaPing = ping; }

    const platform::Event<>& OnPinged() const { return _onPinged; }
    const platform::Event<>& OnMaxPingReached() const { return _onMaxPingReached; }
    const platform::Event<bool>& OnZoom() const { return _onZoom; }

    // --- zoom
    bool IsZoomed() const { return _isZoomed; }
    void SetIsZoomed(bool zoomed);
    bool IsEnlarged() const { return _isEnlarged; }
    void SetIsEnlarged(bool enlarged) { _isEnlarged = enlarged; }
    glm::vec3 DefaultScale() const { return _defaultScale; }
    void SetDefaultScale(glm::vec3 scale) { _defaultScale = scale; }
    glm::vec2 DefaultAnchoredPosition() const { return _defaultAnchoredPosition; }
    void SetDefaultAnchoredPosition(glm::vec2 p) { _defaultAnchoredPosition = p; }
    glm::vec3 ZoomedScale() const { return _zoomedScale; }
    void SetZoomedScale(glm::vec3 scale) { _zoomedScale = scale; }
    glm::vec3 ZoomedToTheRightScale() const { return _zoomedToTheRightScale; }
    void SetZoomedToTheRightScale(glm::vec3 scale) { _zoomedToTheRightScale = scale; }
    glm::vec2 ZoomedAnchoredPosition() const { return _zoomedAnchoredPosition; }
    void SetZoomedAnchoredPosition(glm::vec2 p) { _zoomedAnchoredPosition = p; }

  private:
    platform::Ref<platform::ui::RectTransform> _rectTransform;
    std::vector<PingTemplate> _pingTemplates;
    float _penalityDelay = 15.0f;
    float _countResetDelay = 5.0f;
    int _spamPingLimit = 5;
    int _spamPingCount = 0;
    glm::vec3 _lastPingPosition{0.0f};
    int _previousPingIndex = 0;
    bool _hasPinged = false;
    bool _hasReachedPingLimit = false;
    EMobaPing _selectedMobaPing = EMobaPing::None;
    platform::Event<> _onPinged;
    platform::Event<> _onMaxPingReached;
    platform::Event<bool> _onZoom;
    bool _isZoomed = false;
    bool _isEnlarged = false;
    glm::vec3 _defaultScale{1.0f};
    glm::vec2 _defaultAnchoredPosition{0.0f};
    glm::vec3 _zoomedScale{1.5f, 1.5f, 1.0f};
    glm::vec3 _zoomedToTheRightScale{3.0f, 3.0f, 1.0f};
    glm::vec2 _zoomedAnchoredPosition{0.0f, -510.0f};
};

}  // namespace VYR::MOBAGame::Minimap
