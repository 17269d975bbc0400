#include "input/buttons/ButtonOverlappHandler.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace VYR::Input {

void ButtonOverlappHandler::Start() {
    auto* image = GetComponent<platform::ui::Image>();
    if (!image) {
        platform::Log::Warning("ButtonOverlappHandler on \"" + gameObject().Name() +
                               "\": no image on its object");
        return;
    }
    image->SetAlphaHitTestMinimumThreshold(kAlphaHitTestThreshold);
}

}  // namespace VYR::Input
