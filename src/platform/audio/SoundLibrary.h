#pragma once
// The sounds of the game by name.
//
// Contract:
//  - Add registers (or replaces) a clip under its name; Find returns it or
//    null.
//  - Get never fails: a name nobody registered gets a synthesized stand-in
//    whose kind follows the name ("BGM"/"Music" a music loop of several
//    seconds, "Loop"/"Count" a ticking loop, "Start" a rising glide, "Stop"
//    a short click, "Voice" a longer phrase, "Coin"/"Medal" a jingle,
//    anything else a chime; the first of these words the name holds
//    decides), registered so later calls return the same clip, with a
//    warning naming it: every sound the game asks for is in the sound table,
//    so a stand-in means a missing file or a name nobody shipped.
//  - AddGameSounds() registers every row of the sound table (Table()) from
//    its file in the art folder: lengths are read from the files' headers at
//    once (and remembered for the process), effects are decoded on first use
//    or by PrepareInBackground(), music is streamed by the device from its
//    file. A file that is missing or unreadable gets the stand-in, with a
//    warning naming the sound and the file.
//  - PrepareInBackground() decodes every effect on a thread of its own, so
//    neither the first frame nor the first play of a sound waits for it; a
//    sound played before its turn is decoded then (once: the other waits).
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/AssetLocator.h"

namespace platform {

class SoundLibrary {
public:
    // One row of the sound table: the name the game asks for, the file under
    // the art folder, and what it is.
    struct Entry {
        std::string_view name;
        std::string_view file;
        bool music;       // streamed from its file, in the music group
        bool ducksMusic;  // a big moment: the music goes down under it
        std::string_view what;
    };
    static const std::vector<Entry>& Table();
    static const Entry* FindEntry(std::string_view name);

    SoundLibrary() = default;
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    void Add(AudioClipPtr clip);
    AudioClipPtr Find(std::string_view name) const;
    AudioClipPtr Get(std::string_view name);
    std::size_t size() const { return clips_.size(); }
    // How many stand-ins Get has made (0 on a journey through the whole game).
    int standIns() const { return standIns_; }

    void AddGameSounds(const AssetLocator& assets = AssetLocator::Find());
    void PrepareInBackground();
    // Waits for the background decoding (tests and benchmarks).
    void WaitPrepared();
    static std::vector<std::string> StandardNames();

    // The stand-in Get would make for `name` (not registered).
    static AudioClipPtr Synthesize(std::string_view name);

private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    int standIns_ = 0;
    std::set<std::string, std::less<>> handedOut_;  // named once in the debug log
    std::thread preparing_;
};

}  // namespace platform
