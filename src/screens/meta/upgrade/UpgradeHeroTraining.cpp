/*
 * Buys levels and rank-ups for the hero in data. A press starts a timer that OnUpdate advances,
 * each expiry and the release go through OnUpgrade, and CheckUpgrade ends the hold once the next
 * level cannot be paid. At the last level the evolve button is enabled instead: it offers a video,
 * after which Evolve raises the rank and plays the animation behind a lock. Both paths lead to
 * InitStat for the new figures.
 */
#include "battle/controller/GameplayController.h"
#include "core/debug/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "game/state/events/GameEvents.h"
#include "screens/common/HeroModel.h"
#include "screens/common/RankBar.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/meta/upgrade/UpgradeHero.h"
#include "services/ads/AdManager.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/tutorial/HoledLayerMask.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// A held button repeats faster and faster.
constexpr float FIRST_REPEAT = 0.3f;
constexpr float REPEAT_SPEED_UP = 0.09f;
constexpr float STEADY_REPEAT = 0.07f;
constexpr int LEVEL_UP_EFFECTS = 3;
constexpr float EFFECT_LINGERS = 0.1f;

bool IsInTutorial() {
    return GameData::Instance()->TutorialsGroup().IsInUpgrade();
}

// The delayed call holds the effect by reference, so the effect has to outlive it. Real time keeps
// the delay independent of the game's time scale.
void PlayOnce(Skeleton& effect, const std::string& animation) {
    effect.SetActive(true);
    effect.Play(animation);
    Tweens::DelayedCall(effect, effect.Duration(animation) + EFFECT_LINGERS, [&effect] {
        effect.SetActive(false);
    }).RealTime();
}

} // namespace

void UpgradeHero::CheckUpgrade() {
    // The level is tested first, so no cost is asked for at the last level.
    const bool possible =
        !data->IsMaxLevel() && GameData::Instance()->CurrenciesGroup().CanPayCash(data->GetCostUpgrade());
    btnUpgrade->SetEnable(possible);
    // A disabled button never hears its release, so the hold would go on to spend later cash.
    tapUpgrade = tapUpgrade && possible;
    if (!possible || !IsInTutorial())
        mInputMasker->Active(false);
}

void UpgradeHero::OnCurrencyChanged(const CurrencyChangedEvent& event) {
    if (event.id == IDs::CURRENCY_CASH && IsActive())
        CheckUpgrade();
}

void UpgradeHero::OnTapDownUpgade() {
    tapUpgrade = true;
    timerUpgrade = 0;
    timeUpgrade = FIRST_REPEAT;
}

void UpgradeHero::OnUpdate() {
    if (!tapUpgrade)
        return;
    timerUpgrade += Time::RealDelta();
    if (timerUpgrade <= timeUpgrade)
        return;
    OnUpgrade();
    // Time beyond the interval is dropped, so a slow frame buys one level at most.
    timerUpgrade = 0;
    // The test comes before the subtraction, so the waits run 0.3, 0.21, 0.12, 0.03 and from then
    // on 0.07 seconds.
    timeUpgrade = timeUpgrade > STEADY_REPEAT ? timeUpgrade - REPEAT_SPEED_UP : STEADY_REPEAT;
}

void UpgradeHero::OnTapUpUpgrade() {
    tapUpgrade = false;
    // The press itself buys nothing, so a tap shorter than 0.3 seconds gets its one level here.
    OnUpgrade();
}

void UpgradeHero::OnUpgrade() {
    if (!data->UpgradeActive())
        return;
    if (IsInTutorial()) {
        mInputMasker->Active(false);
        GameplayController::Instance()->TurnOffLightTutorial();
    }
    InitStat();

    // The upper bound is exclusive: Range(1, 4) picks upgrade_1, upgrade_2 or upgrade_3.
    const std::string animation = "upgrade_" + std::to_string(Random::Default().Range(1, LEVEL_UP_EFFECTS + 1));
    Lumafen::Debug::Log(animation);
    PlayOnce(Utilities::ComponentExtension::Obtain(listEffUpgrade, *groupEffUpgrade), animation);
    SoundManager::Instance().PlaySFX(IDs::SOUND_UI_UPGRADE, false);
    if (data->IsMaxLevel()) {
        TrackVideoShown(AdManager::FROM_EVOLVE);
        EnableEvolve(true);
    }
}

void UpgradeHero::EnableEvolve(bool enabled) {
    btnEvolveGraphic->Play(enabled ? "high_light" : "disable", true);
    btnEvolve->SetEnable(enabled);
}

void UpgradeHero::OnClickEvolve() {
    tapUpgrade = false;
    // The hero is captured at the click, because data may point to another one by the time the
    // video ends.
    OfferTrackedVideo(*btnEvolve, AdManager::FROM_EVOLVE, [this, hero = data] { Evolve(*hero); });
}

void UpgradeHero::Evolve(HeroData& hero) {
    // The rank goes to the hero of the click even if the player has left; only the show below
    // depends on what is on screen.
    if (!hero.RankUpActive(false))
        return;
    mInputMasker->Active(false);
    MainPanel::instance()->GameplayPanel()->HideTutorial();
    // The player may have moved on before the video paid.
    if (&hero != data || !IsOnStack())
        return;
    PlayAnim();
    PlayOnce(*effEvolve, "run");
    SoundManager::Instance().PlaySFX(IDs::SOUND_UI_PRESTIGE_SUCCESS, false);
    EnableEvolve(false);
}

void UpgradeHero::PlayAnim() {
    Lock(true);
    imgLock->SetActive(true);
    // The rank is read after the rank-up, so this is the new one. Both locks are released only in
    // the callback, which also holds back the new stats until the animation is over.
    mRankBar->PlayRankUp(data->Rank(), 0, anim->Flourish(), [this] {
        Lock(false);
        imgLock->SetActive(false);
        InitStat();
    });
}

} // namespace Pellbolt::UI
