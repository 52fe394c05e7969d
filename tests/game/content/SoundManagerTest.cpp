/*
 * Plays music and sounds through the manager's real audio sources and checks which clips can be
 * heard, along with the vibration helper. Heard reads the sources by the name of their owner,
 * "Music", "Sfx_Battle" or "Sfx_UI", and StartUp brings the manager past its silent start. The
 * second argument of PlaySFX picks the pool: true for battle, false for UI.
 */
#include "game/content/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/content/sound/VibrationHelper.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

namespace {

class SoundManagerTest : public GameTest {
protected:
    static SoundManager& Sound() { return SoundManager::Instance(); }
    static AudioSource& Music() { return *Sound().Owner().FindNamed("Music")->Get<AudioSource>(); }

    void StartUp() {
        Sound().PlayMusic(SoundIDs::MUSIC_BG, true);
        // The manager is still silent after 1.1 seconds and plays after 1.4, so a shorter run
        // would leave the tests without sound.
        Run(1.4);
    }

    // The clips that can be heard from the sources of that name.
    static std::vector<std::string> Heard(std::string_view pool) {
        // The clips come in the order of the sources, not of the calls, which the ElementsAre
        // checks below rely on.
        std::vector<std::string> clips;
        for (const AudioSource* source : Sound().Owner().FindAll<AudioSource>())
            if (source->Owner().name == pool && source->IsPlaying() && !source->IsMuted())
                clips.push_back(source->clip->name);
        return clips;
    }
};

TEST_F(SoundManagerTest, EveryShippedSoundIsListedAndEveryIdHasAClip) {
    for (int id = 1; id <= SoundIDs::SOUND_CB_SKILL_A13; ++id)
        EXPECT_THAT(Sound().SFXClips, Contains(Field(&SoundManager::Sound::id, id)));
    // The music is not among SFXClips, so its file is entered by hand before the folder is
    // compared with the list.
    std::set<std::string> listed{Sound().musicClips.at(0).fileName};
    for (const SoundManager::Sound& sound : Sound().SFXClips) {
        EXPECT_TRUE(sound.clip) << sound.fileName;
        listed.insert(sound.fileName);
    }
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "sound"))
        EXPECT_TRUE(file.path().extension() != ".ogg" || listed.contains(file.path().stem())) << file.path();
}

TEST_F(SoundManagerTest, IsSilentUntilItHasReadTheSettingsAndThenFadesIn) {
    Sound().PlayMusic(SoundIDs::MUSIC_BG, true);
    Run(1.1);
    // A sound asked for during the silent start is dropped, not put off until later.
    Sound().PlaySFX(SoundIDs::SOUND_UI_VICTORY, false);
    EXPECT_THAT(Heard("Sfx_UI"), IsEmpty());
    EXPECT_THAT(Heard("Music"), IsEmpty());
    Run(0.3);
    EXPECT_THAT(Heard("Music"), ElementsAre("music_battle"));
    EXPECT_LT(Music().Volume(), 0.2f);
    // The fade has to run on real time: at scale 0 a scaled fade would stay near its start, below
    // 0.2, for the whole five seconds.
    Time::SetScale(0);
    Run(5);
    EXPECT_EQ(Music().Volume(), 1);
}

TEST_F(SoundManagerTest, ASoundKeepsToItsLimitAndAFullPoolReusesItsOldestSource) {
    StartUp();
    // Of four requests each, two of atk_sword and one of boss_in are heard, which are their
    // limits; an unknown name adds nothing.
    for (int i = 0; i < 4; ++i) {
        Sound().PlaySFX("atk_sword", true);
        Sound().PlaySFX(SoundIDs::SOUND_CB_BOSS_IN, true);
        Sound().PlaySFX("no such sound", true);
    }
    EXPECT_THAT(Heard("Sfx_Battle"), UnorderedElementsAre("atk_sword", "atk_sword", "boss_in"));
    Sound().StopAllSFX(SoundIDs::SOUND_CB_ATTACK_A1, true);
    EXPECT_THAT(Heard("Sfx_Battle"), ElementsAre("boss_in"));

    // Eight requests meet five sources. The first five names fill them; after the rest, move_7 is
    // heard where move_2 was, while move_3, move_4 and move_5 play on.
    for (const char* name : {"move_1", "move_2", "move_3", "move_4", "move_5", "move_1", "move_6", "move_7"})
        Sound().PlaySFX(name, false);
    EXPECT_THAT(Heard("Sfx_UI"), ElementsAre("move_1", "move_7", "move_3", "move_4", "move_5"));
}

TEST_F(SoundManagerTest, FollowsTheSettings) {
    Game().GameConfigGroup().SetEnableMusic(false);
    Game().GameConfigGroup().SetEnableSFX(false);
    StartUp();
    Sound().ReMusic();
    Sound().PlaySFX("move_1", true);
    EXPECT_THAT(Heard("Music"), IsEmpty());

    Game().GameConfigGroup().SetEnableMusic(true);
    Game().GameConfigGroup().SetEnableSFX(true);
    // Nobody asks for the music again: switching the setting back on is enough to start it.
    Sound().PlaySFX("move_2", true);
    EXPECT_THAT(Heard("Music"), SizeIs(1));
    EXPECT_THAT(Heard("Sfx_Battle"), ElementsAre("move_2"));
    Game().GameConfigGroup().SetEnableSFX(false);
    EXPECT_THAT(Heard("Sfx_Battle"), IsEmpty());
}

TEST_F(SoundManagerTest, TheMusicComesBackAfterAnAdvertisementAndFadesOut) {
    StartUp();
    Sound().SetActive(false);
    Run(1);
    Sound().SetActive(true);
    // Becoming active again does not resume the music by itself; that takes ReMusic.
    EXPECT_THAT(Heard("Music"), IsEmpty());
    Sound().ReMusic();
    Run(1);
    Sound().StopMusic(true);
    // The fade is still going after 0.5 seconds and over by 1.1. The volume then returns to 1, or
    // the next music would start silent.
    Run(0.5);
    EXPECT_THAT(Heard("Music"), SizeIs(1));
    Run(0.6);
    EXPECT_THAT(Heard("Music"), IsEmpty());
    EXPECT_EQ(Music().Volume(), 1);
}

using VibrationHelperTest = GameTest;

TEST_F(VibrationHelperTest, VibratesOnlyWhenAllowed) {
    struct Haptics : HapticsPort {
        void Play(Feedback feedback) override { played.push_back(feedback); }
        std::vector<Feedback> played;
    };
    const Haptics& haptics = HapticsPort::Wire<Haptics>();
    VibrationHelper::Instance().TriggerHeavyImpact();
    Game().GameConfigGroup().SetEnableVibration(false);
    VibrationHelper::Instance().TriggerMediumImpact();
    EXPECT_THAT(haptics.played, ElementsAre(HapticsPort::Feedback::HeavyImpact));
}

} // namespace
