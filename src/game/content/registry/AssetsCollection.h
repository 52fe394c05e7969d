/*
 * Holds the ordered lists of sprites and skeletons that the game looks up by id, rarity or name.
 * Fields fills the lists from JSON, and the order of the entries there decides their ids. A lookup
 * by id goes through an accessor that points a shared getter at the right list, then asks that
 * getter for position id - 1. The two static templates search a list handed to them without
 * touching the shared getters.
 */
#pragma once

#include "engine/graphics/Material.h"
#include "game/content/registry/AssetGetter.h"

namespace Engine {
class JsonFields;
}

namespace Pellbolt {

// The registry through which the rules find pictures and figures, shipped as "Collection/AssetsCollection". Ids and
// rarities count from 1. A miss is logged and gives null.
class AssetsCollection {
public:
    using Sprite = Engine::Sprite;
    using SpriteGetter = AssetGetter<Sprite>;
    using SkeletonGetter = AssetGetter<Engine::SkeletonData>;

    static constexpr Engine::Material matGrey = Engine::GREY_MATERIAL;
    static constexpr Engine::Material matDefaultSekelton{};
    // A flash moves their `fill`.
    static constexpr Engine::Material matSkeletonFill{.fill = 1};
    static constexpr Engine::Material matImageFill{.fill = 1};

    // Not const, because the accessors change the shared getters even for a plain lookup.
    static AssetsCollection& instance();
    // Reading the registry loads its figures and reports the entries that are missing; start-up calls this to have that
    // done behind the loading screen.
    static void Init();
    void Fields(Engine::JsonFields& field);

    // Id 1 reads position 0 and id 3 position 2; id 0 becomes -1, which the getter logs and
    // answers with null, as it does for an id past the end of the list.
    const Sprite* GetConmonIcon(int id) { return IconCommon().GetAsset(id - 1); }
    const Sprite* GetFatalityIcon(int id) { return Fatality().GetAsset(id - 1); }
    const Sprite* GetAvatarHero(int id) { return AvatarHero().GetAsset(id - 1); }
    const Sprite* GetIconBoosterSprite(int type) { return IconBoosterSprite().GetAsset(type - 1); }
    const Sprite* GetBoosterSprite(int type) { return BoosterSprite().GetAsset(type - 1); }
    const Sprite* GetIconShopSprite(int id) { return IconShopSprite().GetAsset(id - 1); }
    const Sprite* GetIconDailyReward(int id) { return IconDailyReward().GetAsset(id - 1); }
    const Sprite* GetIconBigDailyReward(int id) { return IconBigDailyReward().GetAsset(id - 1); }
    const Sprite* GetImgRarityBG(int rarity) { return ImgRarityBGs().GetAsset(rarity - 1); }
    const Sprite* GetImgRarityBorder(int rarity) { return ImgRarityBorders().GetAsset(rarity - 1); }
    const Sprite* GetImgRarityActiveBG(int rarity) { return ImgRarityActiveBGs().GetAsset(rarity - 1); }
    const Sprite* GetImgRarityActiveBorder(int rarity) { return ImgRarityActiveBorders().GetAsset(rarity - 1); }
    // Null, without a word, for what is no currency.
    const Sprite* GetCurrencyIcon(int type);
    const Sprite* GetCurrencyRewardIcon(int type);

    // Each points the one shared getter of its kind at a list, so use the answer at once.
    SpriteGetter& IconCommonByName() { return mSpritesGetter.Init(&iconCommonSpritesByName); }
    // After `auto& icons = IconCommon()`, a call of Fatality() makes `icons` search the fatality
    // list as well, since both are the same object.
    SpriteGetter& IconCommon() { return mSpritesGetter.Init(&iconCommonSprites); }
    SpriteGetter& Fatality() { return mSpritesGetter.Init(&iconFatalitySprite); }
    SpriteGetter& AvatarHero() { return mSpritesGetter.Init(&avatarHeroSprite); }
    SpriteGetter& IconBoosterSprite() { return mSpritesGetter.Init(&iconBoosterSprite); }
    SpriteGetter& BoosterSprite() { return mSpritesGetter.Init(&boosterSprite); }
    SpriteGetter& IconShopSprite() { return mSpritesGetter.Init(&iconShopSprite); }
    SpriteGetter& IconDailyReward() { return mSpritesGetter.Init(&iconDailyReward); }
    SpriteGetter& IconBigDailyReward() { return mSpritesGetter.Init(&iconBigDailyReward); }
    SpriteGetter& ImgRarityBGs() { return mSpritesGetter.Init(&imgRarityBGs); }
    SpriteGetter& ImgRarityBorders() { return mSpritesGetter.Init(&imgRarityBorders); }
    SpriteGetter& ImgRarityActiveBGs() { return mSpritesGetter.Init(&imgRarityActiveBGs); }
    SpriteGetter& ImgRarityActiveBorders() { return mSpritesGetter.Init(&imgRarityActiveBorders); }
    // The skeleton accessors share the second getter, so a call here leaves a sprite getter as it
    // was, but replaces the list of another skeleton getter.
    SkeletonGetter& heroAnimations() { return mAnimationsGetter.Init(&heroAnimationDataAssets); }
    SkeletonGetter& enemyAnimations() { return mAnimationsGetter.Init(&enemyAnimationDataAssets); }
    SkeletonGetter& bossAnimations() { return mAnimationsGetter.Init(&bossAnimationDataAssets); }
    SkeletonGetter& worldBossAnimations() { return mAnimationsGetter.Init(&worldBossAnimationDataAssets); }
    SkeletonGetter& npcAnimations() { return mAnimationsGetter.Init(&npcAnimationDataAssets); }
    SkeletonGetter& otherAnimations() { return mAnimationsGetter.Init(&otherAnimationDataAssets); }

    // The getter's lookups, by position or by name, over any list.
    template <class T, class Key>
    static const T* GetAsset(const AssetList<T>& list, const Key& key) {
        // A temporary getter does the search; the pointer returned is the list's own entry, so it
        // stays usable after the getter is gone.
        return AssetGetter<T>(&list).GetAsset(key);
    }
    template <class T>
    static int GetAssetIndex(const AssetList<T>& list, std::string_view name) {
        // Gives a position counted from 0, so add 1 before passing it to a lookup by id. The name
        // must match in case here, unlike in GetAsset.
        return AssetGetter<T>(&list).GetAssetIndex(name);
    }

private:
    using Sprites = AssetList<Sprite>;
    using Skeletons = AssetList<Engine::SkeletonData>;

    const Sprite* CurrencySprite(int type, std::string_view cash, std::string_view gold);

    // Searched by name rather than id for the currency icons, which are entries of this list.
    Sprites iconCommonSpritesByName;
    Sprites iconCommonSprites;
    Sprites iconFatalitySprite;
    Sprites avatarHeroSprite;
    Sprites iconBoosterSprite;
    Sprites boosterSprite;
    Sprites iconShopSprite;
    Sprites iconDailyReward;
    Sprites iconBigDailyReward;
    Sprites imgRarityBGs;
    Sprites imgRarityBorders;
    Sprites imgRarityActiveBGs;
    Sprites imgRarityActiveBorders;
    // This list and the next must not be empty, or Init reports the registry as bad.
    Skeletons heroAnimationDataAssets;
    Skeletons enemyAnimationDataAssets;
    Skeletons bossAnimationDataAssets;
    Skeletons worldBossAnimationDataAssets;
    Skeletons npcAnimationDataAssets;
    Skeletons otherAnimationDataAssets;

    // Without a list until an accessor runs; each accessor sets the list again, so nothing may
    // rely on the one left from an earlier call.
    SpriteGetter mSpritesGetter;
    SkeletonGetter mAnimationsGetter;
};

} // namespace Pellbolt
