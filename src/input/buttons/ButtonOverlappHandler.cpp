/*
 * Sets the alpha hit-test threshold once at start on the image beside this component, and leaves
 * early when the assert finds no image there.
 */
#include "input/buttons/ButtonOverlappHandler.h"

#include "platform/log/assert.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace VYR::Input {

void ButtonOverlappHandler::Start() {
    auto* image = GetComponent<platform::ui::Image>();
    if (!VYR_ASSERT(image, "ButtonOverlappHandler on \"" + gameObject().Name() +
                               "\": no image on its object"))
        return;
    image->SetAlphaHitTestMinimumThreshold(kAlphaHitTestThreshold);
}

}  // namespace VYR::Input
