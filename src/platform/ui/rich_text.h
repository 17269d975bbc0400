// The simple rich-text tags a Text may carry, split into styled runs for drawing.
//
//   <b> ... </b>                         bold
//   <color=#RRGGBB> or <color=#RRGGBBAA>  colour (replaces the Text's colour) ... </color>
//   <i>, </i>, <size=N>, </size>          accepted and dropped (drawn plain)
// Tags nest (a closing tag restores what was before its opening tag). Anything else between
// '<' and '>' — an unknown or malformed tag — stays part of the text, as typed.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct TextRun {
    std::string text;
    bool bold = false;
    /// Unset: the Text's own colour.
    std::optional<glm::vec4> color;
    bool operator==(const TextRun&) const = default;
};

/// Runs in reading order; neighbours always differ in style; no run is empty.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace platform::ui
