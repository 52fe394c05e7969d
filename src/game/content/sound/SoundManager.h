#pragma once

#include "engine/tween/Tween.h"
#include "game/SoleComponent.h"
#include "game/content/sound/SourcePool.h"
#include "game/state/constants/SoundIDs.h"

#include <map>

namespace Engine {
class JsonFields;
}

namespace Pellbolt {

// Plays the music, and the sound effects from one pool of sources for the interface and one for the battle. It builds
// its sources over its first frames, and stays silent until it has read the player's settings a second later.
class SoundManager : public SoleComponent<SoundManager> {
public:
    struct Sound {
        std::string fileName;
        int id = -1;
        int limitNumber = 1; // the sources of a pool that may play it at once
        const Engine::AudioClip* clip = nullptr;

        void Fields(Engine::JsonFields& field);
        int CompareTo(const Sound& other) const { return (id > other.id) - (id < other.id); }
    };

    static constexpr const char* NAME = "SoundManager";
    static constexpr int TOTAL_UI_SOURCE = 5;
    static constexpr int TOTAL_BATTLE_SOURCE = 10;

    // With the sounds of the asset "Collection/Sounds".
    static SoundManager& Build(Engine::Object& object);

    void PlaySFX(int id, bool inBattle, bool loop = false);
    void PlaySFX(std::string_view fileName, bool inBattle, bool loop = false);
    void PlaySFX(const Sound* sound, bool inBattle, bool loop = false);
    void StopSFX(int id, bool inBattle);
    void StopSFX(const Sound* sound, bool inBattle);
    void StopAllSFX(int id, bool inBattle);
    void StopAllSFX(const Sound* sound, bool inBattle);
    void StopAllBattleSFXs() { mSFXBattleSources.StopAll(); }
    void OnEnableSFX(bool active);

    void PlayMusic(int id, bool fade);
    void PlayMusic(std::string_view fileName, bool fade);
    void PlayMusic(const Sound* sound, bool fade);
    void StopMusic(bool fade);
    // Brings the sound back after an advertisement.
    void ReMusic();
    void OnEnableMusic(bool active);

    std::vector<Sound> SFXClips;
    std::vector<Sound> musicClips;

private:
    void OnStart() override { StartRoutine(IEInit()); }
    Engine::Routine IEInit();
    Engine::AudioSource& AddSource(std::string name, bool audible);
    void ReadSettings();
    SourcePool& Pool(bool inBattle) { return inBattle ? mSFXBattleSources : mSFXUISources; }
    void StartMusic(bool fade);
    Engine::Tween FadeMusic(float volume, float seconds);

    Engine::AudioSource* mMusicSource = nullptr;
    SourcePool mSFXUISources;
    SourcePool mSFXBattleSources;
    std::vector<Engine::Action> mDelayedAction;
    std::map<std::string, const Sound*, std::less<>> cachedSounds;
    Engine::Tween mMusicTweener;
    bool mEnableMusic = false;
    bool mEnableSFX = false;
    bool mInitialziedSFX = false;
};

} // namespace Pellbolt
