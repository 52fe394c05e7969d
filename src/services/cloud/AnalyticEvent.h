#pragma once

#include "engine/json/JsonFields.h"
#include "services/sdk/EventParameters.h"

namespace Utilities::Services::LmFirebase {

// An event that waits for the analytics to start, as it is stored. Its values are all texts or all floats.
struct AnalyticEvent {
    AnalyticEvent() = default;
    AnalyticEvent(std::string eventName, const Pellbolt::EventParameters& parameters);

    Pellbolt::EventParameters Parameters() const;
    void Fields(Engine::JsonFields& field);

    std::string name;
    std::vector<std::string> paramNames;
    std::vector<std::string> paramValuesStr;
    std::vector<float> paramValuesNum;
};

} // namespace Utilities::Services::LmFirebase
