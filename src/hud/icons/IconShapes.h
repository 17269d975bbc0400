// The colours and the recurring shapes of the HUD's vector icons (the abilities' icons and the
// units' portraits), so a spear or a flame looks the same wherever it is drawn.
#pragma once

#include <glm/glm.hpp>

#include "hud/icons/IconPen.h"

namespace VYR::Hud::Icons {

inline constexpr glm::vec4 kFire{1.0f, 0.52f, 0.14f, 1.0f};
inline constexpr glm::vec4 kFlame{1.0f, 0.86f, 0.3f, 1.0f};
inline constexpr glm::vec4 kEmber{0.86f, 0.2f, 0.14f, 1.0f};
inline constexpr glm::vec4 kSteel{0.82f, 0.86f, 0.92f, 1.0f};
inline constexpr glm::vec4 kShaft{0.62f, 0.44f, 0.26f, 1.0f};
inline constexpr glm::vec4 kSky{0.5f, 0.82f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMirage{0.74f, 0.5f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMirageFaint{0.74f, 0.5f, 1.0f, 0.45f};
inline constexpr glm::vec4 kLeaf{0.45f, 0.95f, 0.5f, 1.0f};
inline constexpr glm::vec4 kHome{0.5f, 0.7f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.28f, 1.0f};
inline constexpr glm::vec4 kWhite{0.96f, 0.96f, 1.0f, 1.0f};
inline constexpr glm::vec4 kTeal{0.2f, 0.72f, 0.66f, 1.0f};
inline constexpr glm::vec4 kDark{0.08f, 0.09f, 0.11f, 1.0f};  ///< the button face: cut-outs
inline constexpr glm::vec4 kVoid{0.42f, 0.22f, 0.7f, 1.0f};
inline constexpr glm::vec4 kStone{0.66f, 0.52f, 0.4f, 1.0f};

/// A spear from `butt` to `tip`: shaft, then a steel head.
void Spear(IconPen& pen, glm::vec2 butt, glm::vec2 tip, float width = 0.07f);
/// A shield, point down.
void Shield(IconPen& pen, glm::vec2 centre, float size, glm::vec4 colour);
/// A standing figure: head and body.
void Figure(IconPen& pen, glm::vec2 feet, float size, glm::vec4 colour);
/// A flame: a round foot and a pointed top.
void Flame(IconPen& pen, glm::vec2 foot, float size, glm::vec4 outer, glm::vec4 inner);
/// An eye: white almond, iris, pupil.
void Eye(IconPen& pen, glm::vec2 centre, float size);
/// Two chevrons pointing right, in the pen's colour.
void Chevrons(IconPen& pen, glm::vec2 at, float size);
/// An arrow along `from` → `to`, in the pen's colour.
void Arrow(IconPen& pen, glm::vec2 from, glm::vec2 to, float width);

}  // namespace VYR::Hud::Icons
