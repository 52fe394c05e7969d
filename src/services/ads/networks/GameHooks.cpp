#include "services/ads/networks/GameHooks.h"

#include "game/content/sound/SoundManager.h"
#include "game/state/GameData.h"

namespace Pellbolt::GameHooks {

void SilenceGame() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetActive(false);
}

void RestoreSound() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetActive(true);
        sound->ReMusic();
    }
}

void TrackFailure(std::string_view sdkName, std::string_view error) {
    if (GameData* data = GameData::Instance())
        data->TrackingFailLoadAds(sdkName, error);
}

} // namespace Pellbolt::GameHooks
