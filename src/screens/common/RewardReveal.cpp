/*
 * Covers a popup with a ground that fades in on the chest's lid event, and later shows the prize
 * on top. Follow ties this to a chest's animation and reports the end of the opening. Show fills
 * in and reveals the prize but does not activate the root, so the lid event has to come before the
 * prize can be seen. Hide puts everything back to the state in which AddRewardReveal hands it
 * over.
 */
#include "screens/common/RewardReveal.h"

#include "engine/tween/Tweens.h"
#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"
#include "screens/common/Celebration.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr auto LID_OPENS = "event_1";
constexpr float FADE_SECONDS = 1;
constexpr float ICON_SCALE = 1.5f;

} // namespace

// Gear has no icon among the rewards, where it would pass for a potion.
const Sprite* RewardReveal::PrizeIcon(const RewardInfo& reward) {
    return reward.Type() == IDs::REWARD_TYPE_PERK ? Sprites::Get("icon_gear") : reward.GetRewardIcon();
}

// Each call adds another pair of listeners, so follow a given chest once.
void RewardReveal::Follow(Skeleton& chest, Action onOpened) {
    chest.onEvent.Add(this, &RewardReveal::OnChestEvent);
    chest.onComplete.Add(this, [&chest, onOpened = std::move(onOpened)] {
        // Only the end of the animation named OPEN counts; the end of another one is ignored.
        if (chest.AnimationName() == OPEN)
            onOpened();
    });
}

void RewardReveal::Hide() {
    // A fade left running would go on changing the ground's alpha after the reveal is hidden.
    mFade.Kill();
    mPrize->SetActive(false);
    SetActive(false);
}

void RewardReveal::OnChestEvent(const std::string& event) {
    if (event != LID_OPENS)
        return;
    SetActive(true);
    // The last fade may have left the ground opaque, so each opening starts again from clear.
    mRewardBackground->color.a = 0;
    mFade = Tweens::Fade(*mRewardBackground, 1, FADE_SECONDS).RealTime();
}

void RewardReveal::Show(const RewardInfo& reward) {
    mTxtRewardName->text = LogicAPI::GetNameValueReward(reward);
    mTxtRewardQuantity->text = LogicAPI::GetContentValueReward(reward);
    mRewardIcon->sprite = PrizeIcon(reward);
    mPrize->SetActive(true);
    DropIn(*mRewardIconHub, ICON_SCALE);
}

RewardReveal& AddRewardReveal(Object& parent, const Spot& spot) {
    constexpr float ICON_Y = 80;
    Object& root = AddGroup(parent, "mRewardHub", spot);
    auto& reveal = root.Add<RewardReveal>();
    reveal.mRewardBackground = &AddPicture(root, "reveal_ground", Fill());
    reveal.mRewardBackground->catchesPointer = true;

    Object& prize = AddGroup(root, "Prize");
    reveal.mPrize = &prize;
    AddHalo(prize, At(0, ICON_Y, 540, 540));
    // DropIn moves this hub and Hover moves the icon inside it, so the two motions do not fight
    // over one object.
    reveal.mRewardIconHub = &AddGroup(prize, "mRewardIconHub", At(0, ICON_Y));
    reveal.mRewardIcon = &AddIcon(*reveal.mRewardIconHub, {}, At(0, 0, 150, 150));
    Hover(reveal.mRewardIcon->Owner(), 8);
    reveal.mTxtRewardName = &AddLabel(prize, "", Across(Anchor::TOP, -70, 64, 24), TITLE.Tinted(GOLD));
    reveal.mTxtRewardQuantity = &AddLabel(prize, "", Across(Anchor::BOTTOM, 210, 90, 24), HEADING.Wrapped());
    reveal.mBtnContinue = &AddButton(prize, "mBtnContinue", "Continue", At(Anchor::BOTTOM, 0, 90, 340, 108));
    AddConfetti(prize, At(0, ICON_Y));
    // Comes last because Hide uses mPrize, which has to be set by then.
    reveal.Hide();
    return reveal;
}

} // namespace Pellbolt::UI
