#pragma once

#include "game/SoleComponent.h"

namespace Pellbolt {

// A sole component that keeps its object across scene loads, wherever it was placed.
template <class T>
class PersistentService : public SoleComponent<T> {
public:
    static constexpr bool PERSISTENT = true;

protected:
    void OnCreated() override {
        SoleComponent<T>::OnCreated();
        Engine::Object& persistent = Engine::World::Current().Persistent();
        if (this->IsTheOne() && !this->Owner().IsWithin(persistent))
            this->Owner().SetParent(persistent);
    }
};

} // namespace Pellbolt
