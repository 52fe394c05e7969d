/*
 * Runs a timed show for a hero who joined or ranked up, with an optional chest scene in front.
 * OnEnabled resets the parts, locks the popup and starts FXShowIE; Init fills in the hero
 * afterwards, and the routine reads heroData only after its first waits. The chest scene, if asked
 * for, hands over to the hero group, then glow, rank bar and skill follow one by one. At the end
 * the continue button appears and the lock opens, and Back may lead on to the victory popup.
 */
#include "screens/main/floor_end/RewardHeroPopup.h"

#include "engine/base/Shared.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/Celebration.h"
#include "screens/common/HeroCard.h"
#include "screens/common/HeroModel.h"
#include "screens/common/MoveTooltip.h"
#include "screens/common/RankBar.h"
#include "screens/main/hub/MainPanel.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int SKINS = 7;
constexpr float GROWN_SCALE = 1.375f;
constexpr float LEAVING_CARD_SCALE = 0.8f;
constexpr Vec3 CARD_IN_CHEST{0, -112, 0};
constexpr Vec3 CARD_RISEN{0, 142, 0};

// The beats of the show, in seconds.
constexpr float CHEST_SHOWS = 3;
constexpr float CARD_RISES = 0.5f;
constexpr float CARD_LEAVES = 1;
constexpr float HERO_GROWS = 0.75f;
constexpr float BEFORE_GLOW = 0.3f;
constexpr float BEFORE_RANK = 0.4f;
constexpr float BEFORE_DRAIN = 0.3f;
constexpr float BAR_DRAINS = 0.7f;
constexpr float RANK_UP_SHOWS = 1.3f;
constexpr float AFTER_RANK_UP = 0.35f;
constexpr float AFTER_FIRST_MOVE = 0.5f;

// The latest move of a rank may date from a lower one; only when its own rank equals this one did
// the rank bring it.
bool BringsMove(int rank) {
    return RankOfMove(LatestMoveOfRank(rank)) == rank;
}

} // namespace

bool& RewardHeroPopup::showChest() {
    struct NextShow {
        bool withChest = false;
    };
    return Shared<NextShow>().withChest;
}

void RewardHeroPopup::OnStart() {
    btnContinue->onClick.Add(this, &RewardHeroPopup::BtnContinue_Pressed);
    btnSkill->onClick.Add(this, &RewardHeroPopup::OnClickSkill);
}

void RewardHeroPopup::OnEnabled() {
    Lock(true);
    for (Object* part : {imgHoly, &mRankBar->Owner(), &txtSkillLabel->Owner(), &imgSkill->Owner(),
                         &btnContinue->Owner(), imgHolyChest, mCardTexts, &mCard->Owner()})
        part->SetActive(false);
    // An earlier show may have left the hero at 1.375 and the card at 0.8, so both start over from
    // 1.
    anim->Owner().SetScale(1);
    mCard->Owner().SetScale(1);
    groupChest->SetActive(showChest());
    mGroupHero->SetActive(!showChest());
    StartRoutine(FXShowIE());
}

void RewardHeroPopup::Init(const RewardInfo& rewardInfo, bool victoryPopupAfter) {
    showVictoryPopupAfter = victoryPopupAfter;
    heroData = GameData::Instance()->HeroesGroup().GetHeroData(rewardInfo.Id());
    const HeroData& hero = *heroData;
    const int rank = hero.Rank();
    evolve = rank > 1;

    // A hero who ranked up first appears as they were before.
    anim->Show(hero);
    // A hero now at rank 3 starts in skin 2. From rank 8 up the skin stays at 7, the highest asked
    // for here.
    if (evolve && anim->Data())
        anim->SetSkin(std::to_string(std::min(rank - 1, SKINS)));
    mRankBar->Show(evolve ? rank - 1 : rank, evolve ? HeroData::lastLevelOfHeroUnlocked() : hero.Level(),
                   hero.GetLevelMax());
    txtLabel->text = evolve ? "HERO EVOLVED!" : "NEW HERO";
    txtSkillLabel->text = evolve && BringsMove(rank) ? "NEW SKILL UNLOCKED!" : "ACTIVE SKILL";
    imgSkill->sprite = hero.GetFatalitys().at(LatestMoveOfRank(rank))->GetIcon();

    mCard->Show(hero);
    txtName->text = mTxtHeroName->text = hero.GetName();
    txtRarity->text = "<color=#222827>Rarity: </color>" + hero.baseData().GetRarity();
    imgTooltip->Hide();
}

Routine RewardHeroPopup::FXShowIE() {
    if (showChest())
        co_await IEOpenChest();
    Tweens::Scale(anim->Owner(), GROWN_SCALE, HERO_GROWS).SetEase(Ease::OutBack).RealTime();
    co_await RealSeconds(BEFORE_GLOW);
    imgHoly->SetActive(true);
    co_await RealSeconds(BEFORE_RANK);

    mRankBar->SetActive(true);
    // The captured hero is the pointer from this show: if Init has since chosen another hero, the
    // late call leaves the new one's skin alone.
    Tweens::DelayedCall(*this, anim->Flourish(), [this, hero = heroData] {
        if (hero == heroData && anim->Data())
            anim->SetSkin(hero->GetSkinName());
    }).RealTime();
    if (evolve) {
        PlayAnim();
        // The drain's delay and length add up to 0.3 + 0.7 = 1 second, so this wait leaves 0.3
        // seconds to spare.
        co_await RealSeconds(RANK_UP_SHOWS);
    }
    if (BringsMove(heroData->Rank()))
        RevealSkill();
    // Without a chest the waits add up to 0.3 + 0.4 + 0.5 = 1.2 seconds for a new hero and 0.3 +
    // 0.4 + 1.3 + 0.35 = 2.35 for an evolved one.
    co_await RealSeconds(evolve ? AFTER_RANK_UP : AFTER_FIRST_MOVE);
    btnContinue->SetActive(true);
    Lock(false);
}

Routine RewardHeroPopup::IEOpenChest() {
    mChestModel->Play("openStart").onComplete.Add(this, &RewardHeroPopup::ChestOpen_Complete);
    mChestModel->Queue("idleOpened", true);
    // Runs on its own clock, not on the chest's animation: the opening and the card's half-second
    // rise have to fit into these 3 seconds, or the card starts to shrink too early.
    co_await RealSeconds(CHEST_SHOWS);
    Tweens::Scale(mCard->Owner(), LEAVING_CARD_SCALE, CARD_LEAVES).SetEase(Ease::InBack).RealTime();
    co_await RealSeconds(CARD_LEAVES);
    groupChest->SetActive(false);
    mGroupHero->SetActive(true);
}

void RewardHeroPopup::ChestOpen_Complete() {
    Object& card = mCard->Owner();
    card.SetLocalPosition(CARD_IN_CHEST);
    card.SetActive(true);
    Tweens::LocalMove(card, CARD_RISEN, CARD_RISES).SetEase(Ease::OutBack).RealTime().OnComplete([this] {
        imgHolyChest->SetActive(true);
        mCardTexts->SetActive(true);
    });
}

void RewardHeroPopup::PlayAnim() {
    mRankBar->PlayRankUp(heroData->Rank(), BEFORE_DRAIN, BAR_DRAINS);
}

void RewardHeroPopup::RevealSkill() {
    for (Object* part : {&txtSkillLabel->Owner(), &imgSkill->Owner()}) {
        part->SetActive(true);
        Bubble(*part);
    }
}

void RewardHeroPopup::OnClickSkill() {
    imgTooltip->Toggle(*heroData, LatestMoveOfRank(heroData->Rank()), -MoveTooltip::MOVE_SPACING);
}

void RewardHeroPopup::OnClickCloseToolTip() {
    imgTooltip->Hide();
}

bool RewardHeroPopup::Back() {
    if (!Close())
        return false;
    if (showVictoryPopupAfter)
        MainPanel::instance()->ShowVictoryPopup();
    return true;
}

} // namespace Pellbolt::UI
