#pragma once

#include <string>
#include <vector>

namespace Engine {
class JsonFields;
}

namespace Lumafen {

// One numbered stat, as a row of a definition table.
struct AttributeParse {
    int id = 0;
    float value = 0;
    std::vector<float> values; // by step
    std::string valueString;
    int unlock = 0;     // the level from which it counts
    float increase = 0; // per level
    float max = 0;      // of the whole increase; 0 or less for no cap

    void Fields(Engine::JsonFields& field);
};

// The base of a definition that has stats. Its Fields calls this one's.
struct AttributesCollection {
    // The first row with that id, or null.
    const AttributeParse* GetValue(int id) const;

    void Fields(Engine::JsonFields& field);

    std::vector<AttributeParse> Attributes;
};

} // namespace Lumafen
