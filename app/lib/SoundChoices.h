#pragma once
// The player's mute kept in the save: read at start, written at once on
// every change (the M key), apart from the music and effect volumes.
#include "platform/audio/AudioSystem.h"

namespace app {

void KeepMuteInSave(platform::AudioSystem& audio);

}  // namespace app
