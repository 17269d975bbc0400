/*
 * Turns a map of drawing functions into names, finished sprites or library entries. Art is drawn
 * with a fresh pen per request, so no colour or shape carries over from one icon to another.
 */
#include "hud/icons/IconSet.h"

namespace VYR::Hud::Icons {

std::vector<std::string> IconNames(const IconDrawings& drawings) {
    std::vector<std::string> out;
    out.reserve(drawings.size());
    for (const auto& [name, drawing] : drawings) out.push_back(name);
    return out;
}

platform::ui::VectorSprite IconArt(const IconDrawings& drawings, std::string_view name) {
    // The map's std::less<> allows this search by string_view without building a std::string.
    const auto it = drawings.find(name);
    if (it == drawings.end()) return {};
    IconPen pen;
    it->second(pen);
    return pen.Done();
}

void InstallIcons(platform::World& world, const IconDrawings& drawings) {
    platform::ui::SpriteLibrary& library = platform::ui::SpriteLibraryOf(world);
    for (const auto& [name, drawing] : drawings)
        if (!library.Find(name)) library.Add(name, IconArt(drawings, name));
}

}  // namespace VYR::Hud::Icons
