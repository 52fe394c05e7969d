#pragma once

#include <optional>
#include <string>

namespace Engine {
class Refusal;
}

namespace Pellbolt {

// What the player is told of a refused start, or of a close whose save failed, in the language of the world's tables.
struct RefusalNotice {
    std::string title;
    std::string text;
    std::string button;

    // Nothing where the tables cannot be read.
    static std::optional<RefusalNotice> Of(const Engine::Refusal& refusal);
};

} // namespace Pellbolt
