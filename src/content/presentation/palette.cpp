/*
 * Maps a team or a map-area index to a fixed drawing colour through two switches over 0..255
 * channel values. Each switch has a default, so every input yields an opaque colour.
 */
#include "content/presentation/palette.h"

#include "core/types/MapArea.h"

namespace VYR::Content::Palette {

namespace {
// The float divisor avoids integer division, which would turn every channel below 255 into 0: 240,
// 80, 56 gives about 0.94, 0.31, 0.22.
constexpr glm::vec4 Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
}  // namespace

glm::vec4 TeamColor(::Team team) {
    switch (team) {
        case ::Team::HEAVEN:
            return Rgb(120, 180, 255);
        case ::Team::HELL:
            return Rgb(240, 80, 56);
        default:
            return kRiverMonster;
    }
}

glm::vec4 AreaColor(std::uint32_t area) {
    switch (area) {
        case MapArea::Bush:
            return Rgb(64, 168, 64);
        case MapArea::Base:
            return Rgb(118, 112, 128);
        case MapArea::Jungle:
            return Rgb(40, 92, 44);
        case MapArea::River:
            return Rgb(52, 112, 196);
        case MapArea::Road:
            return Rgb(196, 168, 116);
        case MapArea::HeavenBaseArea:
            return Rgb(232, 212, 128);
        case MapArea::HellBaseArea:
            return Rgb(168, 62, 50);
        default:
            return Rgb(200, 0, 200);
    }
}

}  // namespace VYR::Content::Palette
