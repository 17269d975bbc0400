// A text label: a string drawn in a colour at a font size.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace platform::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    /// UTF-8; may carry simple rich-text tags such as "<b>", which the renderer interprets.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Canvas units, at least 1.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace platform::ui
