/*
 * Loads the saved mute into the audio system, then saves each later change.
 */
#include "SoundChoices.h"

#include <exception>
#include <string>

#include "persistence/SaveManager.h"
#include "platform/core/Log.h"

namespace app {

void KeepMuteInSave(platform::AudioSystem& audio) {
    // Cleared while the loaded value is applied, so no earlier handler hears it.
    audio.onMuteChanged = nullptr;
    audio.SetMuted(SaveManager::LoadSoundMuted());
    audio.onMuteChanged = [](bool muted) {
        try {
            SaveManager::SaveSoundMuted(muted);
        } catch (const std::exception& e) {
            platform::Log::Warning(std::string("The mute choice is not kept: ") + e.what());
        }
    };
}

}  // namespace app
