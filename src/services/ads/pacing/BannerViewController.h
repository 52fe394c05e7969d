#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Pellbolt {

// Keeps the space at the bottom of the HUD as tall as the active banner. Without one it keeps the height it was given.
class BannerViewController : public Engine::Component {
public:
    // Starts the sizing again.
    void Reload();
    void Resize();

    // The object whose height is the space; this component's own if it is left null.
    Engine::Object* layoutElement = nullptr;

private:
    void OnStart() override { Reload(); }
    Engine::Routine IEResize();
    Engine::Object& Space() const { return layoutElement ? *layoutElement : Owner(); }
    float WantedHeight() const;

    float mBaseLayoutHeight = 0;
    std::optional<float> mLastLayoutHeight;
    float mSetUpLayoutHeight = 0;
    Engine::Handle<Engine::Object> mCanvasRt;
};

} // namespace Pellbolt
