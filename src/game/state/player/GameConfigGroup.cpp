/*
 * Stores the settings that others listen to, the cloud account, and the restore date as ISO text.
 */
#include "game/state/player/GameConfigGroup.h"

#include "game/state/base/IsoDate.h"

namespace Pellbolt {

void GameConfigGroup::SetEnableSFX(bool enable) {
    // The value is stored before the signal goes out, so a listener that calls EnableSFX sees the
    // new state. Setting the same value again still raises the signal.
    mEnableSFX->setValue(enable);
    onEnableSFX.Raise(enable);
}

void GameConfigGroup::SetEnableMusic(bool enable) {
    mEnableMusic->setValue(enable);
    onEnableMusic.Raise(enable);
}

void GameConfigGroup::SetEnableVibration(bool enable) {
    mEnableVibration->setValue(enable);
    onEnableVibration.Raise(enable);
}

void GameConfigGroup::SetStorageAccount(std::string userId, std::string userName) {
    mStorageUserId->setValue(std::move(userId));
    mStorageUserName->setValue(std::move(userName));
}

Engine::DateTime GameConfigGroup::LastTimeRestore() const {
    // Text that does not parse as a date yields NEVER.
    return ParseIsoDate(mLastTimeRestore->getValue()).value_or(NEVER);
}

void GameConfigGroup::SetLastTimeRestore(Engine::DateTime date) {
    mLastTimeRestore->setValue(FormatIsoDate(date));
}

} // namespace Pellbolt
