/*
 * Runs an endless routine that advances the index, shows that sprite and waits.
 */
#include "frontend/utilities/VYR_SlideShow_Controller.h"

namespace VYR::Frontend {

void VYR_SlideShow_Controller::Start() {
    StartRoutine(platform::Segment::Frame, _SwitchImages());
}

void VYR_SlideShow_Controller::ShowNext() {
    // An empty list would make the remainder below divide by zero.
    if (_images.empty()) return;
    // Starting from -1, the first call gives 0; with three images, 2 wraps to 0.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_images.size());
    if (platform::ui::Image* image = _imageComponent.Get())
        image->SetSprite(_images[static_cast<std::size_t>(_currentIndex)]);
}

platform::Routine VYR_SlideShow_Controller::_SwitchImages() {
    while (true) {
        ShowNext();
        co_await platform::WaitSeconds{_imageSwitchInterval};
    }
}

}  // namespace VYR::Frontend
