#pragma once

#include "engine/scene/Component.h"
#include "services/sdk/IronSourceSdk.h"

namespace Pellbolt {

// Tells IronSource when the app is paused and resumed.
class IronsourceLifecyle : public Engine::Component {
    void OnAppPause(bool paused) override { IronSourceSdk::Instance().OnApplicationPause(paused); }
};

} // namespace Pellbolt
