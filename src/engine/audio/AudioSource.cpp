/*
 * Tracks two groups of sounds, the main clip and the one-shots, each with one fader and the latest
 * end time of its sounds. Assigning an empty group lets go of the fader, which makes the mixer
 * fade those voices out, and clears the end time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Time.h"

#include <limits>

namespace Engine {

void AudioSource::Play() {
    mMain = {};
    Start(mMain, clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    Start(mOneShots, oneShot, false);
}

void AudioSource::Stop() {
    mMain = {};
    mOneShots = {};
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < std::max(mMain.endTime, mOneShots.endTime);
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    UpdateFaders();
}

void AudioSource::SetMuted(bool muted) {
    mMuted = muted;
    UpdateFaders();
}

void AudioSource::Start(Sounds& sounds, const AudioClip* sound, bool looping) {
    if (!sound || !IsRunning())
        return;
    const double endTime = looping ? std::numeric_limits<double>::infinity() : Time::RealNow() + sound->seconds;
    // One-shots overlap: a clip of 1 second started during one of 3 seconds must not bring the end
    // forward.
    sounds.endTime = std::max(sounds.endTime, endTime);
    if (AudioOutput* output = AudioOutput::Current()) {
        if (!sounds.fader)
            sounds.fader = std::make_shared<Fader>();
        // Has to precede the start, because a voice takes its first gain from the fader, and a new
        // fader holds 0.
        UpdateFaders();
        output->Start(*sound, sounds.fader, looping);
    }
}

void AudioSource::UpdateFaders() {
    for (const Sounds* sounds : {&mMain, &mOneShots})
        if (sounds->fader)
            *sounds->fader = mMuted ? 0 : mVolume;
}

} // namespace Engine
