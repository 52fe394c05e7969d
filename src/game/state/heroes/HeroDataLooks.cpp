/*
 * Finds the pictures and animations for a hero from its id, rank and rarity. Rank picks the skin
 * and with it the portrait, rarity picks backgrounds and borders, and the id picks the skeleton.
 */
#include "engine/assets/Sprites.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/content/texts/Localization.h"
#include "game/state/heroes/HeroData.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt {
namespace {

constexpr int LAST_SKIN = 7;

} // namespace

// Ranks above the last skin keep it: rank 3 gives "3", rank 9 gives "7".
std::string HeroData::GetSkinName() const {
    return std::to_string(std::min(Rank(), LAST_SKIN));
}

std::string HeroData::GetUnlockDescription() const {
    return Localization::GetNumbered("UNLOCK_REQUEST_", getId());
}

// The portrait of the first skin names those of the others.
const Sprite* HeroData::GetIcon() const {
    const Sprite* first = AssetsCollection::instance().GetAvatarHero(getId());
    // A first portrait named "knight" at rank 3 looks for "knight_3", and the first portrait
    // stands in when there is none.
    const Sprite* worn = first ? Sprites::Find(fmt::format("{}_{}", first->name, GetSkinName())) : nullptr;
    return worn ? worn : first;
}

const Sprite* HeroData::GetBG() const {
    return AssetsCollection::instance().GetImgRarityBG(mBaseData.rarity);
}

const Sprite* HeroData::GetBorder() const {
    return AssetsCollection::instance().GetImgRarityBorder(mBaseData.rarity);
}

const Sprite* HeroData::GetActiveBG() const {
    return AssetsCollection::instance().GetImgRarityActiveBG(mBaseData.rarity);
}

const Sprite* HeroData::GetActiveBorder() const {
    return AssetsCollection::instance().GetImgRarityActiveBorder(mBaseData.rarity);
}

const SkeletonData* HeroData::GetSkeletonData() const {
    // Hero ids count from 1 and the list from 0, so hero 3 takes entry 2.
    return AssetsCollection::instance().heroAnimations().GetAsset(getId() - 1);
}

} // namespace Pellbolt
