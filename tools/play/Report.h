#pragma once

#include "play/Session.h"

#include <nlohmann/json_fwd.hpp>

namespace Play {

// The state of the game as scripts see it.
class Report : public Engine::Tracked {
public:
    explicit Report(const Session& session);

    // Every field. The analytics events are those since the last time.
    nlohmann::ordered_json Take();
    // The key is a plain field, "top" or "text".
    bool Holds(const std::string& key, const std::string& value) const;
    // What that key stands at, for a failure's message.
    std::string Describe(const std::string& key) const;

private:
    nlohmann::ordered_json Field(const std::string& key) const;

    const Session& mSession;
    std::vector<std::string> mEvents;
};

} // namespace Play
