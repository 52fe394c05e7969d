/*
 * Fills a reward's icon and quantity label, then turns on at most one of three effects.
 */
#include "game/state/rewards/RewardView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/constants/IDs.h"

using namespace Engine;

namespace Pellbolt {

void RewardView::Init(const RewardInfo& reward) {
    mImgIcon->sprite = reward.GetIcon();
    if (mTxtQuantity)
        mTxtQuantity->text = reward.GetValueDescription();
    // All effects go off first, so a view filled again does not keep the glitter of its previous
    // reward.
    for (Object* effect : {mFX_Cash, mFX_Gold, mFX_Booster})
        if (effect)
            effect->SetActive(false);
    if (Object* effect = EffectFor(reward))
        effect->SetActive(true);
}

Object* RewardView::EffectFor(const RewardInfo& reward) const {
    if (reward.Type() == IDs::REWARD_TYPE_CASH_BY_MINUTES || reward.IsCurrency(IDs::CURRENCY_CASH))
        return mFX_Cash;
    if (reward.IsCurrency(IDs::CURRENCY_GOLD))
        return mFX_Gold;
    // A currency other than cash or gold has no effect; the remaining types share the booster one.
    return reward.Type() == IDs::REWARD_TYPE_CURRENCY ? nullptr : mFX_Booster;
}

} // namespace Pellbolt
