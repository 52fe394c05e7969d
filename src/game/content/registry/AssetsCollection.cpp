/*
 * Reads the registry's lists of names and turns each name into a pointer to its sprite or figure.
 * Init fetches the shared registry through instance and reports one without heroes or enemies,
 * while Fields does the reading, list by list, through a reader made for each kind of asset. The
 * currency icons are then found by fixed names in one of those lists.
 */
#include "game/content/registry/AssetsCollection.h"

#include "core/settings/ShippedSetting.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Sprites.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/state/constants/IDs.h"

#include <fmt/format.h>

namespace Pellbolt {
namespace {

// The file lists assets by name. One that is not there keeps its place, and the start stops on it.
template <class T>
auto ListReader(Engine::JsonFields& field, const T* (*find)(std::string_view),
                std::string (*whereMissing)(const std::string&)) {
    // The reader keeps a reference to `field`, so it must not outlive the Fields call that made
    // it.
    return [&field, find, whereMissing](std::string_view key, AssetList<T>& list) {
        std::vector<std::string> names;
        field(key, names);
        for (const std::string& name : names) {
            // The result is stored before it is tested: if the second of three names is missing,
            // the list becomes found, null, found, and id 3 still reaches the third.
            list.push_back(find(name));
            if (!list.back())
                Engine::ReportBadAsset({whereMissing(name), "is missing"});
        }
    };
}

std::string MissingSprite(const std::string& name) {
    return fmt::format("sprites.json entry {}", name);
}

std::string MissingFigure(const std::string& name) {
    return fmt::format("figures/{}.json", name);
}

} // namespace

AssetsCollection& AssetsCollection::instance() {
    return Lumafen::ShippedSetting<AssetsCollection>("Collection/AssetsCollection", Lumafen::Need::Required);
}

void AssetsCollection::Init() {
    const AssetsCollection& assets = instance();
    // A battle needs figures on both sides.
    if (assets.heroAnimationDataAssets.empty() || assets.enemyAnimationDataAssets.empty())
        Engine::ReportBadAsset({"Collection/AssetsCollection.json", "lists no heroes or no enemies"});
}

// Entries are appended to lists that are not cleared first, so this expects an object that has not
// been read into before.
void AssetsCollection::Fields(Engine::JsonFields& field) {
    const auto sprites = ListReader(field, &Engine::Sprites::Find, &MissingSprite);
    sprites("iconCommonSpritesByName", iconCommonSpritesByName);
    sprites("iconCommonSprites", iconCommonSprites);
    sprites("iconFatalitySprite", iconFatalitySprite);
    sprites("avatarHeroSprite", avatarHeroSprite);
    sprites("iconBoosterSprite", iconBoosterSprite);
    sprites("boosterSprite", boosterSprite);
    sprites("iconShopSprite", iconShopSprite);
    sprites("iconDailyReward", iconDailyReward);
    sprites("iconBigDailyReward", iconBigDailyReward);
    sprites("imgRarityBGs", imgRarityBGs);
    sprites("imgRarityBorders", imgRarityBorders);
    sprites("imgRarityActiveBGs", imgRarityActiveBGs);
    sprites("imgRarityActiveBorders", imgRarityActiveBorders);

    const auto skeletons = ListReader(field, &Engine::Skeletons::Find, &MissingFigure);
    skeletons("heroAnimationDataAssets", heroAnimationDataAssets);
    skeletons("enemyAnimationDataAssets", enemyAnimationDataAssets);
    skeletons("worldBossAnimationDataAssets", worldBossAnimationDataAssets);
    skeletons("bossAnimationDataAssets", bossAnimationDataAssets);
    skeletons("npcAnimationDataAssets", npcAnimationDataAssets);
    skeletons("otherAnimationDataAssets", otherAnimationDataAssets);
}

const Engine::Sprite* AssetsCollection::GetCurrencyIcon(int type) {
    return CurrencySprite(type, "i_coin_1", "i_gem_1");
}

const Engine::Sprite* AssetsCollection::GetCurrencyRewardIcon(int type) {
    return CurrencySprite(type, "i_coinreward1", "i_gemreward1");
}

const Engine::Sprite* AssetsCollection::CurrencySprite(int type, std::string_view cash, std::string_view gold) {
    // Tested before the lookup, since the choice below would treat an unknown type as gold.
    if (type != IDs::CURRENCY_CASH && type != IDs::CURRENCY_GOLD)
        return nullptr;
    return IconCommonByName().GetAsset(type == IDs::CURRENCY_CASH ? cash : gold);
}

} // namespace Pellbolt
