#include "game/state/GameData.h"

#include "core/debug/Debug.h"
#include "core/hub/LmGame.h"
#include "core/save/GameEncryption.h"
#include "core/save/PrefFileData.h"
#include "core/settings/KeyTables.h"
#include "engine/assets/Resources.h"
#include "engine/device/Device.h"
#include "game/ports/AdsPort.h"
#include "game/state/GameState.h"
#include "game/state/SaveRepair.h"
#include "game/state/account/StorageGameData.h"
#include "game/state/base/IsoDate.h"
#include "game/state/clock/ClockData.h"
#include "game/state/events/PlayerLeavingEvent.h"
#include "game/state/events/SaveFailedEvent.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {
namespace {

int SecondsSinceMidnight() {
    using namespace std::chrono;
    const DateTime universal = CountedNow();
    const DateTime now = universal + Device::GetClock().UtcOffset(universal);
    return static_cast<int>(duration_cast<seconds>(now - floor<days>(now)).count());
}

} // namespace

GameData::GameData(int id, std::unique_ptr<OneKeyDataSaver> saver) : DataGroup(id), mDataSaver(std::move(saver)) {}

GameData* GameData::Instance() {
    return Shared<std::unique_ptr<GameData>>().get();
}

GameData& GameData::CreateInstance() {
    auto& instance = Shared<std::unique_ptr<GameData>>();
    if (!instance)
        instance = std::make_unique<GameData>(0, OneKeyDataSaver::create(SAVE_KEY, PrefFileData::create()));
    return *instance;
}

void GameData::Init() {
    BuildTree();
    setKey(ROOT_KEY);
    setDataSaver(mDataSaver.get());
    mStartTrust = OpenSave(*mDataSaver);
    setCommitEnable(false);

    // A fresh install begins its first day now; a stored save overwrites the marks.
    MarkDay();
    load();
    RepairSave(*this);
    postLoad();
    FirstSetup();
    LmGame::Instance().registerUpdateHandler(&mTimeCounter);
    CheckNewDay();
}

GameData::EntryTrust GameData::OpenSave(OneKeyDataSaver& saver) {
    saver.setDataEncryption(GameEncryption::create(KeyTables::Instance().save));
    return saver.checkEntry(formatChildKey(ROOT_KEY, SAVES_COUNT_ID));
}

// The ids are the keys of stored saves. A group may use those before it while it is built.
void GameData::BuildTree() {
    mHeroesGroup = addData(std::make_unique<Pellbolt::HeroesGroup>(0));
    mEnemiesGroup = addData(std::make_unique<Pellbolt::EnemiesGroup>(1));
    mEconomyGroup = addData(std::make_unique<Pellbolt::EconomyGroup>(2));
    mShopGroup = addData(std::make_unique<ShopData>(3));
    mChickenData = addData(std::make_unique<Pellbolt::ChickenData>(4));
    mCurrenciesGroup = addData(std::make_unique<Pellbolt::CurrenciesGroup>(6));
    mGameConfigGroup = addData(std::make_unique<Pellbolt::GameConfigGroup>(8));
    mTutorialsGroup = addData(std::make_unique<Pellbolt::TutorialsGroup>(11));
    mPlayingTime = addData(FloatData::create(12));
    mWaitingForBackup = addData(BoolData::create(13));
    mFirstSetup = addData(BoolData::create(16));
    mLastSecondInDay = addData(IntegerData::create(17));
    mUserData = addData(std::make_unique<Pellbolt::UserData>(18));
    mSlotMachineGroup = addData(std::make_unique<Pellbolt::SlotMachineGroup>(19));
    mDailyRewardGroup = addData(std::make_unique<Pellbolt::DailyRewardGroup>(20));
    mLastUnitTime = addData(LongData::create(21));
    mWheelData = addData(std::make_unique<Pellbolt::WheelData>(22));
    mShopNewGroup = addData(std::make_unique<ShopNewData>(23));
    mCastleGroup = addData(std::make_unique<Pellbolt::CastleGroup>(24));
    mClockData = addData(std::make_unique<ClockData>(
        25, std::vector<const LongData*>{&mHeroesGroup->LastPlayUnixTime(), mLastUnitTime}));
    mSavesCount = addData(LongData::create(SAVES_COUNT_ID));
}

void GameData::FirstSetup() {
    if (mFirstSetup->getValue())
        return;
    mFirstSetup->setValue(true);
    mDailyRewardGroup->UnlockReward(0);
}

void GameData::CheckNewDay() {
    const bool passedMidnight = SecondsSinceMidnight() < mLastSecondInDay->getValue();
    if (!passedMidnight && SecondsSince2019() < mLastUnitTime->getValue() + SECONDS_PER_DAY)
        return;
    MarkDay();
    mShopGroup->ResetWatchVideo();
    mShopNewGroup->ResetWatchVideo();
    AdsPort::Instance().onNewDay();
}

void GameData::MarkDay() {
    mLastUnitTime->setValue(SecondsSince2019());
    // At midnight this equals the default, and must be saved all the same.
    mLastSecondInDay->setValue(SecondsSinceMidnight()).setDataChanged(true);
}

void GameData::SaveGame() {
    mSavesCount->setValue(mSavesCount->getValue() + 1);
    mHeroesGroup->StampTime();
    setCommitEnable(true);
    save();
    setCommitEnable(false);
    // Pairs stored after this, between saves, are no failure of it.
    mLastSaveFailed = mDataSaver->hasPendingCommit();
    if (mLastSaveFailed)
        Lumafen::LmGame::RaiseEvent(SaveFailedEvent());
}

float GameData::GetPlayingTime() {
    mPlayingTime->addValue(mTimeCounter.elapsedTime);
    mTimeCounter.Reset();
    return mPlayingTime->getValue();
}

void GameData::OnApplicationPause(bool paused) {
    mHeroesGroup->OnApplicationPause(paused);
    if (paused)
        OnApplicationFocus(false);
}

void GameData::OnApplicationFocus(bool focus) {
    if (focus)
        return;
    Lumafen::LmGame::RaiseEvent(PlayerLeavingEvent());
    GetPlayingTime();
    SaveGame();
}

void GameData::OnApplicationQuit() {
    OnApplicationFocus(false);
}

std::string GameData::GetTextContent(std::string_view path, bool encrypted) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Debug::LogWarning(fmt::format("Not Found file {}", path));
        return {};
    }
    return encrypted ? GameEncryption(KeyTables::Instance().text).decryptValue(*text).value_or("") : *text;
}

bool GameData::ImportData(std::string_view text) {
    // Every save of this game holds the root's own key.
    if (!mDataSaver->isReadable(text) || text.find(mDataSaver->encrypt(ROOT_KEY)) == std::string_view::npos) {
        Debug::LogError("Refused to import a text that is not a save");
        return false;
    }
    // The copies in storage still hold the counts of the saves before this one, which a start would take for newer:
    // the import counts as one more than the highest. The entry holds that count too, since another owner of the
    // stored settings may flush them before the next save, which makes the copy before the import the previous one.
    const std::int64_t savesCount = mSavesCount->getValue();
    resetData();
    mDataSaver->saveTextContent(text);
    mDataSaver->loadTextContent();
    load();
    RepairSave(*this);
    mSavesCount->setValue(std::max(mSavesCount->getValue(), savesCount) + 1).save();
    mDataSaver->saveContent();
    postLoad();
    return true;
}

StorageGameData GameData::BuildStorageData() const {
    return {
        .gameData = mDataSaver->getFullDataContent(),
        .userId = mGameConfigGroup->StorageUserId(),
        .userName = mGameConfigGroup->StorageUserName(),
        .updatedDate = FormatIsoDate(StudioTime()) + "+07:00",
        .comparisonData = BuildComparisonData(),
    };
}

ComparisonData GameData::BuildComparisonData() const {
    return {};
}

} // namespace Pellbolt
