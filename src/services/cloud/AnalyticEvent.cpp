/*
 * Flattens an event's parameters into lists that can be stored as JSON, and builds them up again
 * for replay. The constructor sorts the values by type, and Parameters pairs the names by position
 * with the texts if there are some, otherwise with the numbers.
 */
#include "services/cloud/AnalyticEvent.h"

using namespace Pellbolt;

namespace Utilities::Services::LmFirebase {

AnalyticEvent::AnalyticEvent(std::string eventName, const EventParameters& parameters) : name(std::move(eventName)) {
    // Integers and doubles both become floats: an integer 5 is replayed as the double 5, and one
    // beyond 2^24 may come back rounded.
    const auto keep = [this]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            paramValuesNum.push_back(static_cast<float>(value));
        else
            paramValuesStr.push_back(value);
    };
    for (const EventParameter& parameter : parameters) {
        paramNames.push_back(parameter.name);
        std::visit(keep, parameter.value);
    }
}

EventParameters AnalyticEvent::Parameters() const {
    return paramValuesStr.empty() ? MakeParameters(paramNames, paramValuesNum)
                                  : MakeParameters(paramNames, paramValuesStr);
}

void AnalyticEvent::Fields(Engine::JsonFields& field) {
    field("name", name)("paramNames", paramNames)("paramValuesStr", paramValuesStr)("paramValuesNum", paramValuesNum);
}

} // namespace Utilities::Services::LmFirebase
