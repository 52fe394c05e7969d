#pragma once

#include "core/attributes/BaseAttribute.h"

#include <memory>
#include <string>
#include <vector>

namespace Lumafen {

// A list of stats. Lookups give null for one that is missing or is no T.
class AttributesContainer {
public:
    template <class T>
    void Add(const T& attribute) {
        attributes.push_back(std::make_unique<T>(attribute));
    }
    template <class T>
    void Add(const std::vector<T>& list) {
        for (const T& attribute : list)
            Add(attribute);
    }

    int Count() const { return static_cast<int>(attributes.size()); }

    template <class T = BaseAttribute>
    T* GetAttributeById(int id) const {
        return dynamic_cast<T*>(Find(id));
    }
    template <class T = BaseAttribute>
    T* GetAttributeByIdx(int index) const {
        return index >= 0 && index < Count() ? dynamic_cast<T*>(attributes[index].get()) : nullptr;
    }

    // 0 for a stat that is missing.
    float GetAttributeValue(int id, int level) const;
    std::string LogValues() const;

private:
    BaseAttribute* Find(int id) const;

    std::vector<std::unique_ptr<BaseAttribute>> attributes;
};

} // namespace Lumafen
