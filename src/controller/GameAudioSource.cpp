#include "controller/GameAudioSource.h"

#include "platform/Engine.h"

double GameAudioSource::Now() const { return engine().routines().Now(); }

void GameAudioSource::Play() {
    playing_ = true;
    start_ = Now();
    ++playCount_;
}

void GameAudioSource::Stop() { playing_ = false; }

bool GameAudioSource::isPlaying() const {
    if (!playing_) return false;
    return loop || Now() < start_ + clipLength;
}
