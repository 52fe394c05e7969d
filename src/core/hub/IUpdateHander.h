#pragma once

namespace Lumafen {

// Something that the hub calls once a frame.
class IUpdateHander {
public:
    virtual ~IUpdateHander() = default;

    // With the frame's unscaled time.
    virtual void onManagedUpdated(float seconds) = 0;
};

} // namespace Lumafen
