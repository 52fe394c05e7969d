#pragma once

namespace Engine {

// How a picture's colours are changed as it is drawn. The default changes nothing.
struct Material {
    bool grey = false;
    bool additive = false;
    float fill = 0;       // towards a white silhouette, from 0 to 1
    float brightness = 0; // how much of its own light is added to it

    bool operator==(const Material&) const = default;
};

inline constexpr Material GREY_MATERIAL{.grey = true};

} // namespace Engine
