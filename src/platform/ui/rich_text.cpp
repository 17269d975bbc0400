/*
 * Scans the text once, left to right, with a current style and a stack of open tags. Each '<' is
 * tried as a tag up to the next '>': an accepted tag changes or restores the style, while all
 * other bytes are appended under the style in force.
 */
#include "platform/ui/rich_text.h"

#include <cctype>

namespace platform::ui {

namespace {

struct Style {
    bool bold = false;
    std::optional<glm::vec4> color;
};

// Reads two digits per channel; with six digits alpha keeps its initial 1, so "FF0000" gives (1,
// 0, 0, 1).
std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    glm::vec4 c(1.0f);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int v = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const auto ch = static_cast<unsigned char>(hex[k]);
            if (!std::isxdigit(ch)) return std::nullopt;
            v = v * 16 + (std::isdigit(ch) ? ch - '0' : std::tolower(ch) - 'a' + 10);
        }
        c[static_cast<int>(i / 2)] = static_cast<float>(v) / 255.0f;
    }
    return c;
}

class Parser {
  public:
    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i);
                // When the tag is refused, only this '<' becomes text and scanning resumes right
                // after it, so in "<<b>" the second '<' still opens bold.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i]);
            ++i;
        }
        return std::move(runs_);
    }

  private:
    // True when `tag` (without the angle brackets) is understood and applied.
    bool Tag(std::string_view tag) {
        if (tag == "b") return Push([](Style& s) { s.bold = true; }, "b");
        if (tag == "i") return Push([](Style&) {}, "i");
        if (tag.starts_with("size=") && tag.size() > 5) return Push([](Style&) {}, "size");
        if (tag.starts_with("color=#")) {
            const auto c = ParseHexColor(tag.substr(7));
            if (!c) return false;
            return Push([c](Style& s) { s.color = c; }, "color");
        }
        if (tag.starts_with("/")) return Pop(tag.substr(1));
        return false;
    }
    template <class Fn>
    bool Push(Fn&& apply, std::string_view name) {
        // The style must be saved before apply changes it, because Pop restores this copy.
        stack_.push_back({std::string(name), style_});
        apply(style_);
        return true;
    }
    bool Pop(std::string_view name) {
        // Searches from the innermost tag outwards. Closing an outer tag also discards those
        // opened inside it: after "<b><i></b>", a later "</i>" finds no match and stays text.
        for (std::size_t k = stack_.size(); k-- > 0;) {
            if (stack_[k].name != name) continue;
            style_ = stack_[k].before;
            stack_.resize(k);
            return true;
        }
        return false;
    }
    void Append(char c) {
        // A run starts only when a character arrives, so tags with nothing between them leave no
        // empty run.
        if (runs_.empty() || runs_.back().bold != style_.bold || runs_.back().color != style_.color)
            runs_.push_back(TextRun{{}, style_.bold, style_.color});
        runs_.back().text += c;
    }

    struct Open {
        std::string name;
        Style before;
    };
    Style style_;
    std::vector<Open> stack_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    return Parser().Run(text);
}

}  // namespace platform::ui
