// The floating damage and heal numbers of every panel, taken from one pool owned by the HUD (a
// component on the "HealthBarCanvas" object). A number is a copy of a panel's template text,
// shown under the template's parent at the template's place; it rises and fades for `lifetime`
// seconds and then goes back to the pool, so a steady fight makes no new objects: the pool only
// grows while more numbers are in flight at once than ever before (Created()).
//
//   HealthBarCanvas   FloatingNumberPool
//     Numbers         inactive: the idle numbers, each an object with Text and FloatingNumber
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class FloatingNumber;

/// What a health change reads as: the negative number for damage, "+12" for a heal, "0" for no
/// change (shown with the damage template).
std::string FloatingNumberText(std::int32_t delta);

class FloatingNumberPool : public platform::Component {
  public:
    /// Seconds a number shows, and canvas units it rises in that time.
    float lifetime = 1.0f;
    float rise = 42.0f;

    /// The pool on the world's "HealthBarCanvas" object, or null.
    static FloatingNumberPool* Of(const platform::World& world);

    /// Shows `text` as a copy of `numberTemplate`: under its parent, at its place, in its size,
    /// font and colour. Returns the copy's text (null when the template has no parent element).
    platform::ui::Text* Show(const platform::ui::Text& numberTemplate, std::string_view text);

    /// Number objects made so far: the pool's growth.
    std::size_t Created() const { return _created; }
    /// Numbers waiting in the pool.
    std::size_t Idle() const { return _idle.size(); }

  private:
    friend class FloatingNumber;
    void Release(FloatingNumber& number);
    FloatingNumber& Take();
    platform::GameObject& IdleRoot();

    std::vector<platform::Ref<FloatingNumber>> _idle;
    platform::Ref<platform::GameObject> _idleRoot;
    std::size_t _created = 0;
};

/// Shows `delta` on a panel from `pool`: with `damageTemplate` when delta <= 0, else
/// `healTemplate`; nothing unless both templates and the pool exist.
void ShowHealthChange(FloatingNumberPool* pool, const platform::ui::Text* damageTemplate,
                      const platform::ui::Text* healTemplate, std::int32_t delta);

/// One number in flight: rises by the pool's `rise` and fades out over its `lifetime`, then
/// goes back to the pool (or is destroyed if the pool is gone).
class FloatingNumber : public platform::Component {
  public:
    void Launch(FloatingNumberPool& pool, glm::vec2 start, glm::vec4 color);
    /// Seconds since the launch.
    float Age() const { return _age; }

  protected:
    void Update() override;

  private:
    platform::Ref<FloatingNumberPool> _pool;
    glm::vec2 _start{0.0f};
    glm::vec4 _color{1.0f};
    float _age = 0.0f;
    float _lifetime = 1.0f;
    float _rise = 0.0f;
};

}  // namespace VYR::Hud
