/*
 * Wraps saved settings in getters and setters over data objects registered with addData. Sound,
 * music and vibration also announce changes through signals, so a listener need not poll;
 * notifications and hints are stored silently. The session flag and the signals are plain members
 * and are not registered.
 */
#pragma once

#include "engine/base/Signal.h"
#include "engine/device/Clock.h"
#include "game/state/base/Saved.h"

namespace Pellbolt {

// The player's settings, and the cloud account that the save belongs to.
class GameConfigGroup : public DataGroup {
public:
    using DataGroup::DataGroup;

    bool EnableSFX() const { return mEnableSFX->getValue(); }
    void SetEnableSFX(bool enable);
    bool EnableMusic() const { return mEnableMusic->getValue(); }
    void SetEnableMusic(bool enable);
    bool EnableVibration() const { return mEnableVibration->getValue(); }
    void SetEnableVibration(bool enable);
    bool EnableNotification() const { return mEnableNotification->getValue(); }
    // Raises no signal, unlike the sound, music and vibration setters, so whoever depends on it
    // has to read it.
    void SetEnableNotification(bool enable) { mEnableNotification->setValue(enable); }
    bool EnableHint() const { return mEnableHint->getValue(); }
    void SetEnableHint(bool enable) { mEnableHint->setValue(enable); }

    const std::string& DisplayName() const { return mDisplayName->getValue(); }
    void SetDisplayName(std::string name) { mDisplayName->setValue(std::move(name)); }
    const std::vector<std::string>& SentEvents() const { return mSentEvents->getValues(); }
    void AddSentEvent(std::string name) { mSentEvents->addValue(std::move(name)); }
    bool Rated() const { return mRated->getValue(); }
    // One-way: no method here sets the flag back to false.
    void Rate() { mRated->setValue(true); }

    const std::string& StorageUserId() const { return mStorageUserId->getValue(); }
    const std::string& StorageUserName() const { return mStorageUserName->getValue(); }
    void SetStorageAccount(std::string userId, std::string userName);
    // NEVER when there has been none.
    Engine::DateTime LastTimeRestore() const;
    void SetLastTimeRestore(Engine::DateTime date);

    // The first day of year 1, which lies before any real restore, so comparing dates works
    // without a separate check for none.
    static constexpr Engine::DateTime NEVER = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    // Whether the rating prompt has been shown since the game started.
    bool ShowRateThisSession = false;

    Engine::Signal<bool> onEnableMusic;
    Engine::Signal<bool> onEnableSFX;
    Engine::Signal<bool> onEnableVibration;

private:
    // The numbers 1 to 11 identify the entries within the group and must not collide. Sound,
    // music, notifications, hints and vibration start switched on.
    BoolData* mEnableSFX = addData(BoolData::create(1, true));
    BoolData* mEnableMusic = addData(BoolData::create(2, true));
    BoolData* mEnableNotification = addData(BoolData::create(3, true));
    BoolData* mEnableHint = addData(BoolData::create(4, true));
    StringData* mDisplayName = addData(StringData::create(5));
    ListStringData* mSentEvents = addData(ListStringData::create(6));
    StringData* mStorageUserId = addData(StringData::create(7));
    StringData* mStorageUserName = addData(StringData::create(8));
    BoolData* mRated = addData(BoolData::create(9));
    StringData* mLastTimeRestore = addData(StringData::create(10));
    BoolData* mEnableVibration = addData(BoolData::create(11, true));
};

} // namespace Pellbolt
