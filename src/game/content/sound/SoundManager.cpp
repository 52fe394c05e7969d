/*
 * Plays one music track on its own source and sound effects on two pools of sources. Build copies
 * the shipped sound lists and attaches the clips, then IEInit creates the sources over several
 * frames, waits for the game data and subscribes to the settings. Effects asked for before the
 * pools are full are dropped, while music asked for before its source exists is queued. The
 * enabled flags start out false and gate both paths, so sound comes on once the settings allow it.
 */
#include "game/content/sound/SoundManager.h"

#include "core/settings/ShippedSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/state/GameData.h"
#include "game/state/base/Lists.h"
#include "game/state/player/GameConfigGroup.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt {
namespace {

using Sound = SoundManager::Sound;

constexpr float SETTINGS_DELAY = 1;
constexpr float FADE_IN_SECONDS = 5;
constexpr float FADE_OUT_SECONDS = 1;

struct SoundLists {
    std::vector<Sound> effects;
    std::vector<Sound> music;

    void Fields(JsonFields& field) { field("SFXClips", effects)("musicClips", music); }
};

// Works on a copy, since the shipped lists are read through a const reference.
std::vector<Sound> WithClips(std::vector<Sound> sounds) {
    for (Sound& sound : sounds)
        sound.clip = AudioClips::Get(sound.fileName);
    return sounds;
}

// The result points into the list, so it holds only while the list is not resized.
const Sound* FindNamed(const std::vector<Sound>& sounds, std::string_view fileName) {
    const auto found = std::ranges::find(sounds, fileName, &Sound::fileName);
    return found == sounds.end() ? nullptr : &*found;
}

} // namespace

void Sound::Fields(JsonFields& field) {
    field("fileName", fileName)("id", id)("limitNumber", limitNumber);
}

SoundManager& SoundManager::Build(Object& object) {
    const auto& lists = Lumafen::ShippedSetting<SoundLists>("Collection/Sounds");
    auto& manager = object.Add<SoundManager>();
    manager.SFXClips = WithClips(lists.effects);
    manager.musicClips = WithClips(lists.music);
    return manager;
}

Routine SoundManager::IEInit() {
    mMusicSource = &AddSource("Music", mEnableMusic);
    mMusicSource->loop = true;
    // One source is added each frame. With 5 and 10 sources, i from 0 to 4 fills the interface
    // pool and 5 to 14 the battle pool.
    for (int i = 0; i < TOTAL_UI_SOURCE + TOTAL_BATTLE_SOURCE; ++i) {
        co_await NextFrame();
        const bool inBattle = i >= TOTAL_UI_SOURCE;
        Pool(inBattle).Add(AddSource(inBattle ? "Sfx_Battle" : "Sfx_UI", mEnableSFX));
    }
    // Set only now, because Take needs a pool that is not empty.
    mInitialziedSFX = true;

    co_await Until([] { return GameData::Instance() != nullptr; });
    GameConfigGroup& settings = GameData::Instance()->GameConfigGroup();
    settings.onEnableMusic.Add(this, &SoundManager::OnEnableMusic);
    settings.onEnableSFX.Add(this, &SoundManager::OnEnableSFX);
    // The queue is emptied before the requests run, so one that queued another would not change
    // the list being walked.
    for (const Action& request : std::exchange(mDelayedAction, {}))
        request();
    // Not a wait of this routine, which would end if an advertisement switched the object off meanwhile.
    CallLater(SETTINGS_DELAY, [this] { ReadSettings(); });
}

AudioSource& SoundManager::AddSource(std::string name, bool audible) {
    auto& source = Owner().AddChild(std::move(name)).Add<AudioSource>();
    source.SetMuted(!audible);
    return source;
}

void SoundManager::ReadSettings() {
    const GameConfigGroup& settings = GameData::Instance()->GameConfigGroup();
    OnEnableMusic(settings.EnableMusic());
    OnEnableSFX(settings.EnableSFX());
}

void SoundManager::PlaySFX(int id, bool inBattle, bool loop) {
    PlaySFX(FindById(SFXClips, id), inBattle, loop);
}

// A name is searched for once and its sound remembered; an unknown name plays nothing and is
// searched for again next time. The remembered pointers lead into SFXClips, which must not be
// resized after that.
void SoundManager::PlaySFX(std::string_view fileName, bool inBattle, bool loop) {
    if (const auto cached = cachedSounds.find(fileName); cached != cachedSounds.end())
        PlaySFX(cached->second, inBattle, loop);
    else if (const Sound* sound = FindNamed(SFXClips, fileName))
        PlaySFX(cachedSounds[sound->fileName] = sound, inBattle, loop);
}

void SoundManager::PlaySFX(const Sound* sound, bool inBattle, bool loop) {
    if (!mInitialziedSFX || !mEnableSFX || !sound || !sound->clip)
        return;
    AudioSource& source = Pool(inBattle).Take(sound->clip, sound->limitNumber);
    source.SetVolume(1);
    source.loop = loop;
    // Needed for a one-shot too, as the pool counts and stops sources by their clip.
    source.clip = sound->clip;
    if (loop)
        source.Play();
    else
        source.PlayOneShot(sound->clip);
}

void SoundManager::StopSFX(int id, bool inBattle) {
    StopSFX(FindById(SFXClips, id), inBattle);
}

void SoundManager::StopSFX(const Sound* sound, bool inBattle) {
    if (sound)
        Pool(inBattle).Stop(sound->clip, false);
}

void SoundManager::StopAllSFX(int id, bool inBattle) {
    StopAllSFX(FindById(SFXClips, id), inBattle);
}

void SoundManager::StopAllSFX(const Sound* sound, bool inBattle) {
    if (sound)
        Pool(inBattle).Stop(sound->clip, true);
}

void SoundManager::OnEnableSFX(bool active) {
    mEnableSFX = active;
    mSFXUISources.SetMuted(!active);
    mSFXBattleSources.SetMuted(!active);
}

void SoundManager::PlayMusic(int id, bool fade) {
    PlayMusic(FindById(musicClips, id), fade);
}

void SoundManager::PlayMusic(std::string_view fileName, bool fade) {
    PlayMusic(FindNamed(musicClips, fileName), fade);
}

void SoundManager::PlayMusic(const Sound* sound, bool fade) {
    if (!mMusicSource) {
        mDelayedAction.emplace_back([=, this] { PlayMusic(sound, fade); });
    } else if (sound) {
        // The clip is kept even while music is off, so that switching music on later starts the
        // right track.
        mMusicSource->clip = sound->clip;
        if (mEnableMusic && sound->clip)
            StartMusic(fade);
    }
}

void SoundManager::StopMusic(bool fade) {
    if (!mMusicSource)
        return;
    mMusicTweener.Kill();
    if (!fade) {
        mMusicSource->Stop();
        return;
    }
    FadeMusic(0, FADE_OUT_SECONDS).OnComplete([this] {
        mMusicSource->SetVolume(1);
        mMusicSource->Stop();
    });
}

void SoundManager::ReMusic() {
    if (!GameData::Instance())
        return;
    mEnableSFX = GameData::Instance()->GameConfigGroup().EnableSFX();
    if (mEnableMusic && mMusicSource)
        StartMusic(true);
}

void SoundManager::OnEnableMusic(bool active) {
    mEnableMusic = active;
    if (!mMusicSource)
        return;
    mMusicSource->SetMuted(!active);
    if (active)
        StartMusic(true);
    else
        StopMusic(false);
}

void SoundManager::StartMusic(bool fade) {
    // Without this a fade-out under way would lower the new music and then stop it.
    mMusicTweener.Kill();
    mMusicSource->SetVolume(fade ? 0 : 1);
    if (fade)
        FadeMusic(1, FADE_IN_SECONDS).RealTime();
    mMusicSource->Play();
}

// Starts from the present volume, so stopping a fade-in that has reached 0.4 goes from 0.4 to 0
// without a jump. The tween is stored for the next Kill to find.
Tween SoundManager::FadeMusic(float volume, float seconds) {
    const auto apply = [this](float now) { mMusicSource->SetVolume(now); };
    return mMusicTweener = Tweens::Value(*this, mMusicSource->Volume(), volume, seconds, apply);
}

} // namespace Pellbolt
