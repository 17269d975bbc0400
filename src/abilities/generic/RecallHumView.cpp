/*
 * Plays a looping hum for as long as the recall ability on the same object reports that it is
 * running.
 */
#include "abilities/generic/RecallHumView.h"

#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_names.h"

namespace VYR::Views::Abilities {

void RecallHumView::OnEnable() {
    auto* recall = GetComponent<Actors::Abilities::VYR_Generic_Recall_Actor>();
    auto* source = GetComponent<platform::AudioSource>();
    if (!recall || !source) return;
    // Clip and loop flag are set before listening, so the first Play already has both.
    source->SetClip(platform::Clip(platform::clips::kRecallHum));
    source->loop = true;
    Listen(recall->OnIsRunning(), [source](bool running) {
        if (running)
            source->Play();
        else
            source->Stop();
    });
}

}  // namespace VYR::Views::Abilities
