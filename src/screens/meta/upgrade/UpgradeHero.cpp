/*
 * Runs the hero upgrade panel: which hero is shown, what the stats read, and how the tutorial step
 * begins and ends. Init builds listData and picks an index, Step moves that index, and both end in
 * ShowInfo, which points data at the hero and redraws the panel. InitStat is the share of that
 * redraw that is also needed after a level or a rank is gained, so the purchase code calls it
 * alone. It reads data unchecked, so Init has to come before any input.
 */
#include "screens/meta/upgrade/UpgradeHero.h"

#include "battle/controller/GameplayController.h"
#include "core/hub/LmGame.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "game/state/events/GameEvents.h"
#include "screens/common/HeroModel.h"
#include "screens/common/MoveTooltip.h"
#include "screens/common/RankBar.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "services/ads/AdManager.h"
#include "toolkit/tutorial/HoledLayerMask.h"
#include "toolkit/widgets/JustButton.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

void UpgradeHero::OnStart() {
    btnSelectBack->onClick.Add(this, &UpgradeHero::OnClickBack);
    btnSelectNext->onClick.Add(this, &UpgradeHero::OnClickNext);
    mMoves[0].btnSkill->onClick.Add(this, &UpgradeHero::OnClickSkill1);
    mMoves[1].btnSkill->onClick.Add(this, &UpgradeHero::OnClickSkill2);
    mMoves[2].btnSkill->onClick.Add(this, &UpgradeHero::OnClickSkill3);
    btnEvolve->onClick.Add(this, &UpgradeHero::OnClickEvolve);
    // Press and release are taken separately, not as one click, because a held button goes on
    // buying levels until it is let go.
    btnUpgrade->onPointerDown = [this] { OnTapDownUpgade(); };
    btnUpgrade->onPointerUp = [this] { OnTapUpUpgrade(); };
    Lumafen::LmGame::AddListener<CurrencyChangedEvent>(this, &UpgradeHero::OnCurrencyChanged);
    // Without enough cash, or at the last level, the button is disabled and the tutorial does not
    // point at it.
    if (GameData::Instance()->TutorialsGroup().IsInUpgrade() && btnUpgrade->Enabled())
        PointAtUpgrade();
}

void UpgradeHero::PointAtUpgrade() {
    // The hole is cut where the button is now, so the popup must not be springing open any more.
    Tweens::Kill(*mBody, true);
    mInputMasker->FocusToTargetImmediately(btnUpgrade->rectTransform(), true);
    mInputMasker->ShowInfo();
}

void UpgradeHero::OnEnabled() {
    mInputMasker->Active(false);
    // data stays null until ShowInfo has run once.
    if (data && data->IsMaxLevel())
        TrackVideoShown(AdManager::FROM_EVOLVE);
}

void UpgradeHero::Init(int id) {
    listData = GameData::Instance()->HeroesGroup().GetListHeroesOwned();
    // With nobody in the team yet, any hero is better than an empty screen.
    if (std::ranges::any_of(listData, &HeroData::IsEquiped))
        std::erase_if(listData, std::not_fn(&HeroData::IsEquiped));
    // Sorting by slot makes Step walk through the team in order. Heroes with equal indices keep
    // the order they came in.
    std::ranges::stable_sort(listData, {}, &HeroData::EquipedIndex);
    const auto found = std::ranges::find(listData, id, &HeroData::getId);
    // An id that is not in the list falls back to the first hero: with a team of ids 4 and 7,
    // Init(9) gives index 0.
    index = found == listData.end() ? 0 : static_cast<int>(found - listData.begin());
    ShowInfo();
}

void UpgradeHero::Step(int by) {
    // A step past either end is dropped, not wrapped: with 3 heroes, Step(1) at index 2 changes
    // nothing.
    if (index + by < 0 || index + by >= std::ssize(listData))
        return;
    index += by;
    ShowInfo();
}

void UpgradeHero::ShowInfo() {
    data = listData.at(index);
    // Ends the repeat of a hold begun on the previous hero, or OnUpdate would go on buying levels
    // for the new one.
    tapUpgrade = false;
    anim->Show(*data);
    txtName->text = data->GetName();
    for (std::size_t move = 0; move < mMoves.size(); ++move)
        mMoves[move].btnSkill->img()->sprite = data->GetFatalitys().at(move)->GetIcon();
    InitStat();
    btnSelectBack->SetEnable(index > 0);
    btnSelectNext->SetEnable(index < std::ssize(listData) - 1);
    EnableEvolve(data->IsMaxLevel());
}

void UpgradeHero::InitStat() {
    imgTooltip->Hide();
    anim->StopFX();
    anim->SetSkin(data->GetSkinName());
    CheckUpgrade();
    for (int move = 0; move < std::ssize(mMoves); ++move) {
        const bool locked = data->Rank() < RankOfMove(move);
        mMoves[move].imgRankLock->SetActive(locked);
        mMoves[move].btnSkill->img()->material.grey = locked;
    }

    const bool isMax = data->IsMaxLevel();
    // A hero at level 9 previews its level 10 figures. At the last level the texts below say MAX,
    // and no value beyond the table of levels is asked for.
    const int next = data->Level() + 1;
    txtRarity->text = "Rarity: " + data->baseData().GetRarity();
    txtLevel->text = "LV. " + std::to_string(data->Level());
    txtHP->text = data->GetHp().GetKKKString();
    txtDMG->text = data->GetAtk().GetKKKString();
    txtHPNext->text = isMax ? "MAX" : data->GetHp(next).GetKKKString();
    txtDMGNext->text = isMax ? "MAX" : data->GetAtk(next).GetKKKString();
    txtCost->text = isMax ? "MAX LEVEL" : "UPGRADE\n$" + data->GetCostUpgrade().GetString();
    mRankBar->Show(data->Rank(), data->Level(), data->GetLevelMax());
}

void UpgradeHero::ToggleTooltip(int move) {
    imgTooltip->Toggle(*data, move, mMoves.at(move).btnSkill->Owner().Offset().x);
}

void UpgradeHero::OnClickCloseToolTip() {
    imgTooltip->Hide();
}

void UpgradeHero::PlayFX(float duration) {
    anim->PlayFX(duration);
}

bool UpgradeHero::Back() {
    if (!Close())
        return false;
    // This is reached only once the panel has closed, so a refused close leaves the tutorial step
    // open. The battle light that OnUpgrade turned off comes back on here.
    if (TutorialsGroup& tutorials = GameData::Instance()->TutorialsGroup(); tutorials.IsInUpgrade()) {
        GameplayController& battle = *GameplayController::Instance();
        mInputMasker->Active(false);
        battle.TurnOnLightTutorial();
        tutorials.DoneUpgrade();
        MainPanel::instance()->GameplayPanel()->HideTutorial();
        battle.SetPreUnlockHero();
    }
    return true;
}

} // namespace Pellbolt::UI
