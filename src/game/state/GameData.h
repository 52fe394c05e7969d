#pragma once

#include "core/save/OneKeyDataSaver.h"
#include "core/time/TimeCounter.h"
#include "game/state/base/Saved.h"

#include <utility>

namespace Pellbolt {

class CastleGroup;
class ChickenData;
class ClockData;
class CurrenciesGroup;
class DailyRewardGroup;
class EconomyGroup;
class EnemiesGroup;
class GameConfigGroup;
class HeroesGroup;
class ShopData;
class ShopNewData;
class SlotMachineGroup;
class TutorialsGroup;
class UserData;
class WheelData;
struct ComparisonData;
struct StorageGameData;

// The root of the save, through which everything reaches the game's state.
class GameData : public DataGroup {
public:
    static constexpr int SECONDS_PER_DAY = 86400;
    // Whether the definition tables are enciphered.
    static constexpr bool ENCRIPTED = false;

    // The key of the root, and of the stored settings' entry that holds the save.
    static constexpr const char* ROOT_KEY = "g0";
    static constexpr const char* SAVE_KEY = "gH";

    GameData(int id, std::unique_ptr<Lumafen::OneKeyDataSaver> saver);

    // Null before CreateInstance.
    static GameData* Instance();
    static GameData& CreateInstance();
    // Builds the groups from their tables and loads the save. The hub must be running.
    void Init();
    void FirstSetup();
    void CheckNewDay();

    Pellbolt::HeroesGroup& HeroesGroup() const { return *mHeroesGroup; }
    Pellbolt::EnemiesGroup& EnemiesGroup() const { return *mEnemiesGroup; }
    Pellbolt::EconomyGroup& EconomyGroup() const { return *mEconomyGroup; }
    ShopData& ShopGroup() const { return *mShopGroup; }
    ShopNewData& ShopNewGroup() const { return *mShopNewGroup; }
    Pellbolt::ChickenData& ChickenData() const { return *mChickenData; }
    Pellbolt::DailyRewardGroup& DailyRewardGroup() const { return *mDailyRewardGroup; }
    Pellbolt::CurrenciesGroup& CurrenciesGroup() const { return *mCurrenciesGroup; }
    Pellbolt::GameConfigGroup& GameConfigGroup() const { return *mGameConfigGroup; }
    Pellbolt::TutorialsGroup& TutorialsGroup() const { return *mTutorialsGroup; }
    Pellbolt::UserData& UserData() const { return *mUserData; }
    Pellbolt::SlotMachineGroup& SlotMachineGroup() const { return *mSlotMachineGroup; }
    Pellbolt::WheelData& WheelData() const { return *mWheelData; }
    Pellbolt::CastleGroup& CastleGroup() const { return *mCastleGroup; }

    using EntryTrust = Lumafen::OneKeyDataSaver::EntryTrust;
    // Opens a saver of the save as a start does: gives it the save's cipher, and has the stored settings go on from
    // the newest sound copy of the entry by the count of saves that each holds. It moves nothing in storage.
    static EntryTrust OpenSave(Lumafen::OneKeyDataSaver& saver);
    // What the start made of the stored save. Only the first call tells; later ones answer Whole.
    EntryTrust TakeStartTrust() { return std::exchange(mStartTrust, EntryTrust::Whole); }

    // The only moment at which storage is written. One that fails raises SaveFailedEvent, and the next tries again.
    void SaveGame();
    bool LastSaveFailed() const { return mLastSaveFailed; }
    // In seconds of game time.
    float GetPlayingTime();
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();

    // A text asset; logged and empty when there is none.
    static std::string GetTextContent(std::string_view path, bool encrypted);

    // Replaces the whole save. False, with nothing changed, for a text that is not a save of this game.
    bool ImportData(std::string_view text);
    StorageGameData BuildStorageData() const;
    ComparisonData BuildComparisonData() const;
    bool WaitingForAutoBackup() const { return mWaitingForBackup->getValue(); }
    void WaitForAutoBackup(bool waiting) { mWaitingForBackup->setValue(waiting); }

    // Hooks that have no effect.
    void TrackingFailLoadAds(std::string_view /*sdkName*/, std::string_view /*error*/) {}
    void RunLocalNotifications() {}

private:
    void BuildTree();
    void MarkDay();

    std::unique_ptr<Lumafen::OneKeyDataSaver> mDataSaver;
    EntryTrust mStartTrust = EntryTrust::Whole;
    bool mLastSaveFailed = false;
    Lumafen::TimeCounter mTimeCounter;

    Pellbolt::HeroesGroup* mHeroesGroup = nullptr;
    Pellbolt::EnemiesGroup* mEnemiesGroup = nullptr;
    Pellbolt::EconomyGroup* mEconomyGroup = nullptr;
    ShopData* mShopGroup = nullptr;
    Pellbolt::ChickenData* mChickenData = nullptr;
    Pellbolt::CurrenciesGroup* mCurrenciesGroup = nullptr;
    Pellbolt::GameConfigGroup* mGameConfigGroup = nullptr;
    Pellbolt::TutorialsGroup* mTutorialsGroup = nullptr;
    FloatData* mPlayingTime = nullptr;
    BoolData* mWaitingForBackup = nullptr;
    BoolData* mFirstSetup = nullptr;
    IntegerData* mLastSecondInDay = nullptr;
    Pellbolt::UserData* mUserData = nullptr;
    Pellbolt::SlotMachineGroup* mSlotMachineGroup = nullptr;
    Pellbolt::DailyRewardGroup* mDailyRewardGroup = nullptr;
    LongData* mLastUnitTime = nullptr;
    Pellbolt::WheelData* mWheelData = nullptr;
    ShopNewData* mShopNewGroup = nullptr;
    Pellbolt::CastleGroup* mCastleGroup = nullptr;
    ClockData* mClockData = nullptr;
    // One more at every save, so that a start can tell the newest of the stored copies.
    static constexpr int SAVES_COUNT_ID = 26;
    LongData* mSavesCount = nullptr;
};

} // namespace Pellbolt
