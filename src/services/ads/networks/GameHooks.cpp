/*
 * Switches the game's sound off and on around ads and reports failed ad loads to the game's data.
 */
#include "services/ads/networks/GameHooks.h"

#include "game/content/sound/SoundManager.h"
#include "game/state/GameData.h"

namespace Pellbolt::GameHooks {

void SilenceGame() {
    SoundManager::Instance().SetActive(false);
}

void RestoreSound() {
    SoundManager::Instance().SetActive(true);
    SoundManager::Instance().ReMusic();
}

void TrackFailure(std::string_view sdkName, std::string_view error) {
    // While there is no GameData the failure goes unrecorded.
    if (GameData* data = GameData::Instance())
        data->TrackingFailLoadAds(sdkName, error);
}

} // namespace Pellbolt::GameHooks
