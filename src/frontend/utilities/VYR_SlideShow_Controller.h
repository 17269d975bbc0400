// A slide show: before its first frame and then every `_imageSwitchInterval` seconds the next
// of `_images` (sprite names) is shown, from the first again after the last.
#pragma once

#include <string>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace VYR::Frontend {

class VYR_SlideShow_Controller : public platform::Component {
  public:
    std::vector<std::string> _images;
    platform::Ref<platform::ui::Image> _imageComponent;
    float _imageSwitchInterval = 4.0f;
    int _currentIndex = -1;

  protected:
    void Start() override;

  private:
    void ShowNext();
    platform::Routine _SwitchImages();
};

}  // namespace VYR::Frontend
