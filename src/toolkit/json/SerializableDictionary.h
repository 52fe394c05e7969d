#pragma once

#include "engine/json/JsonFields.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"

#include <map>

namespace Utilities {

// A map that is stored as two parallel lists, its keys and its values.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    using Map = std::map<TKey, TValue>;

    SerializableDictionary() = default;
    explicit SerializableDictionary(const Map& other) : Map(other) {}

    void CopyFrom(const Map& other) { Map::operator=(other); }

    void OnBeforeSerialize() {
        m_keys = std::make_shared<std::vector<TKey>>();
        m_values = std::make_shared<std::vector<TValue>>();
        for (const auto& [key, value] : *this) {
            m_keys->push_back(key);
            m_values->push_back(value);
        }
    }

    // Lists that are missing or do not pair up change nothing.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size())
            return;
        this->clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i)
            this->insert_or_assign((*m_keys)[i], (*m_values)[i]);
        m_keys.reset();
        m_values.reset();
    }

    void Fields(Engine::JsonFields& field) {
        if (!field.IsReading())
            OnBeforeSerialize();
        field("m_keys", m_keys)("m_values", m_values);
        if (field.IsReading())
            OnAfterDeserialize();
    }

private:
    std::shared_ptr<std::vector<TKey>> m_keys;
    std::shared_ptr<std::vector<TValue>> m_values;
};

using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using ObjectObjectDictionary = SerializableDictionary<Engine::Object*, Engine::Object*>;
using ObjectColorDictionary = SerializableDictionary<Engine::Object*, Engine::Color>;

} // namespace Utilities
