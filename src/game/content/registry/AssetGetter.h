#pragma once

#include <string_view>
#include <vector>

namespace Engine {
struct SkeletonData;
struct Sprite;
} // namespace Engine

namespace Pellbolt {

// An asset that could not be found leaves its slot empty, so that the ids after it still hold.
template <class T>
using AssetList = std::vector<const T*>;

// Looks assets up in one list. A miss is logged and gives null, or -1.
template <class T>
class AssetGetter {
public:
    explicit AssetGetter(const AssetList<T>* list = nullptr) : source(list) {}

    AssetGetter& Init(const AssetList<T>* list) {
        source = list;
        return *this;
    }

    const T* GetAsset(int index) const;
    // In any case.
    const T* GetAsset(std::string_view name) const;
    int GetAssetIndex(std::string_view name) const;

private:
    int IndexOf(std::string_view name, bool anyCase) const;
    int Count() const { return source ? static_cast<int>(source->size()) : 0; }

    const AssetList<T>* source;
};

extern template class AssetGetter<Engine::Sprite>;
extern template class AssetGetter<Engine::SkeletonData>;

} // namespace Pellbolt
