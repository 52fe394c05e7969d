/*
 * Looks an asset up in a borrowed list by position or by name, the two name lookups sharing one
 * search that differs only in whether letter case counts.
 */
#include "game/content/registry/AssetGetter.h"

#include "core/debug/Debug.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {

template <class T>
const T* AssetGetter<T>::GetAsset(int index) const {
    // Count is 0 while no list is set, so this test also keeps a null source from being read.
    if (index >= 0 && index < Count())
        return (*source)[index];
    Debug::LogError(fmt::format("Index {0} {1} is invalid!", index, TypeName(typeid(T))));
    return nullptr;
}

template <class T>
const T* AssetGetter<T>::GetAsset(std::string_view name) const {
    const int index = IndexOf(name, true);
    return index < 0 ? nullptr : (*source)[index];
}

template <class T>
int AssetGetter<T>::GetAssetIndex(std::string_view name) const {
    return IndexOf(name, false);
}

template <class T>
int AssetGetter<T>::IndexOf(std::string_view name, bool anyCase) const {
    // Unsigned, since std::tolower is undefined for negative characters.
    const auto same = [anyCase](unsigned char a, unsigned char b) {
        return anyCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    // Empty slots are skipped, and of equal names the first wins.
    for (int i = 0; i < Count(); ++i)
        if (const T* asset = (*source)[i]; asset && std::ranges::equal(asset->name, name, same))
            return i;
    Debug::LogError(fmt::format("Not found {0} with name {1}", TypeName(typeid(T)), name));
    return -1;
}

// Another asset type needs a line here too, as the bodies are only in this file.
template class AssetGetter<Sprite>;
template class AssetGetter<SkeletonData>;

} // namespace Pellbolt
