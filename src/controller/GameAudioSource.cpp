/*
 * Awake looks for an engine source on the same object, and later calls go to it if it was found;
 * otherwise a flag and a start time stand in for playback.
 */
#include "controller/GameAudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

void GameAudioSource::Awake() {
    source_ = platform::ComponentHandle<platform::AudioSource>(GetComponent<platform::AudioSource>());
}

double GameAudioSource::Now() const { return engine().routines().Now(); }

void GameAudioSource::Play() {
    ++playCount_;
    if (source_) {
        // Copied at each Play, so a later change of loop reaches the source only at the next one.
        source_->loop = loop;
        source_->Play();
        return;
    }
    playing_ = true;
    start_ = Now();
}

void GameAudioSource::Stop() {
    playing_ = false;
    if (source_) source_->Stop();
}

bool GameAudioSource::isPlaying() const {
    if (source_) return source_->isPlaying();
    if (!playing_) return false;
    // Started at 2.0 with length 0.5, this is true until just before 2.5; a loop lasts until Stop
    // or OnDisable.
    return loop || Now() < start_ + clipLength;
}

float GameAudioSource::volume() const { return source_ ? source_->volume : volume_; }

void GameAudioSource::SetVolume(float v) {
    volume_ = v;
    if (source_) source_->volume = v;
}

void GameAudioSource::SetClip(const std::string& name) {
    if (name == clipName) return;
    clipName = name;
    if (!source_) return;
    if (auto* audio = engine().Find<platform::AudioSystem>()) {
        source_->clip = audio->sounds().Get(name);
        // A sound without a clip keeps the previous length.
        clipLength = source_->clip ? source_->clip->length() : clipLength;
    }
}
