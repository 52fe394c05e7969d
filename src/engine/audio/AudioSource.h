#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <memory>

namespace Engine {

// Plays clips while it runs, whatever the time scale. It follows them on the world's real clock, so the game behaves
// the same with and without a sound device.
class AudioSource : public Component {
public:
    // Starts `clip` from its beginning, in place of the one started this way before.
    void Play();
    // Plays a clip once, over whatever sounds already. Null plays nothing.
    void PlayOneShot(const AudioClip* oneShot);
    // Also the one-shots.
    void Stop();
    // Muted or not, one-shots included.
    bool IsPlaying() const;

    // From 0 to 1. Both apply at once to everything that sounds.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    bool IsMuted() const { return mMuted; }
    void SetMuted(bool muted);

    // What the next Play takes.
    const AudioClip* clip = nullptr;
    bool loop = false;

protected:
    void OnDisabled() override { Stop(); }

private:
    // Sounds that are stopped together, by letting go of their fader.
    struct Sounds {
        std::shared_ptr<std::atomic<float>> fader;
        double endTime = 0;
    };

    void Start(Sounds& sounds, const AudioClip* sound, bool looping);
    void UpdateFaders();

    Sounds mMain;
    Sounds mOneShots;
    float mVolume = 1;
    bool mMuted = false;
};

} // namespace Engine
