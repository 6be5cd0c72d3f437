/*
 * Plays one main clip and any number of overlapping one-shots, each tracked as a Voice with a
 * device id, a start time and a length. Play, PlayAfter and PlayOneShot fill in a voice and
 * register the source with the AudioSystem, whose tick then calls RefreshGain. Every question
 * about what is still playing goes through VoiceActive, which asks the device when there is a
 * voice id and the game clock otherwise.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

// The voices are left out because their ids belong to the original: a copy holding them would stop
// the original's sounds in its own Stop().
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      outputGroup(other.outputGroup) {}

AudioSystem* AudioSource::System() const { return engine().Find<AudioSystem>(); }

double AudioSource::Now() const { return engine().time().time(); }

float AudioSource::CurrentGain() const {
    if (mute) return 0.0f;
    const AudioSystem* s = System();
    const float group = s ? const_cast<AudioSystem*>(s)->mixer().GroupGain(outputGroup) : 1.0f;
    return std::max(0.0f, volume) * group;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;  // an inactive source plays nothing, as on any engine
    // Runs before the clip test, so Play() without a clip still ends what was playing, one-shots
    // included.
    Stop();
    if (!clip) return;
    main_.start = Now();
    main_.length = loop ? -1.0 : clip->length();
    main_.scale = 1.0f;
    main_.ducks = clip->ducksMusic();
    playing_ = true;
    if (AudioSystem* s = System()) {
        if (AudioDevice* d = s->device()) main_.id = d->Play(clip, CurrentGain(), loop);
        s->Track(*this);
    }
}

bool AudioSource::PlayAfter(const AudioSource& before) {
    if (!clip || !isActiveAndEnabled() || before.main_.id == kNoVoice) return false;
    AudioSystem* s = System();
    AudioDevice* d = s ? s->device() : nullptr;
    if (!d) return false;
    const VoiceId id = d->PlayAfter(before.main_.id, clip, CurrentGain(), loop);
    if (id == kNoVoice) return false;
    // Stops the old sound only after the device has accepted the new one, so a refused queue
    // leaves this source as it was.
    Stop();
    main_.id = id;
    main_.start = Now();
    main_.length = loop ? -1.0 : clip->length();
    main_.scale = 1.0f;
    main_.ducks = clip->ducksMusic();
    playing_ = true;
    s->Track(*this);
    return true;
}

bool AudioSource::DucksMusicNow() const {
    const double now = Now();
    if (playing_ && main_.ducks && VoiceActive(main_, now)) return true;
    for (const Voice& v : oneShots_) {
        if (v.ducks && VoiceActive(v, now)) return true;
    }
    return false;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    Voice v;
    v.start = Now();
    v.length = oneShot->length();
    // Kept with the voice because RefreshGain sets the gain afresh and has to apply the scale
    // again.
    v.scale = volumeScale;
    v.ducks = oneShot->ducksMusic();
    if (AudioSystem* s = System()) {
        if (AudioDevice* d = s->device()) v.id = d->Play(oneShot, CurrentGain() * volumeScale, false);
        s->Track(*this);
    }
    oneShots_.push_back(v);
}

void AudioSource::Stop() {
    AudioSystem* s = isDestroyed() ? nullptr : System();
    AudioDevice* d = s ? s->device() : nullptr;
    if (d && main_.id != kNoVoice) d->Stop(main_.id);
    for (const Voice& v : oneShots_) {
        if (d && v.id != kNoVoice) d->Stop(v.id);
    }
    main_ = {};
    oneShots_.clear();
    playing_ = false;
}

bool AudioSource::VoiceActive(const Voice& v, double now) const {
    if (v.id != kNoVoice) {
        const AudioSystem* s = System();
        const AudioDevice* d = s ? s->device() : nullptr;
        if (d) return d->IsPlaying(v.id);
    }
    // By the clock, a 2 s sound started at 10 s is over once now reaches 12 s; a negative length,
    // used for loops, never ends.
    return v.length < 0 || now - v.start < v.length;
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    if (playing_ && VoiceActive(main_, now)) return true;
    for (const Voice& v : oneShots_) {
        if (VoiceActive(v, now)) return true;
    }
    return false;
}

double AudioSource::time() const {
    if (!playing_ || !clip) return 0.0;
    const double t = Now() - main_.start;
    const double len = clip->length();
    // At 7.5 s into a 3 s clip a loop reports 1.5 and a single play stays at 3. The len test keeps
    // fmod from dividing by zero.
    return loop && len > 0 ? std::fmod(t, len) : std::min(t, len);
}

void AudioSource::RefreshGain() {
    AudioSystem* s = System();
    AudioDevice* d = s ? s->device() : nullptr;
    if (!d) return;
    const float gain = CurrentGain();
    if (main_.id != kNoVoice) d->SetGain(main_.id, gain);
    for (const Voice& v : oneShots_) {
        if (v.id != kNoVoice) d->SetGain(v.id, gain * v.scale);
    }
    // Forget finished one-shots so the list stays short.
    const double now = Now();
    // Must follow the gain loop's use of the list; the main voice is not dropped here, as playing_
    // stays set until Stop().
    std::erase_if(oneShots_, [&](const Voice& v) { return !VoiceActive(v, now); });
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
