#pragma once

namespace Lumafen {

// Something that follows the life of the app: the base of ad units and of their handlers.
class CircleObject {
public:
    CircleObject() = default;
    CircleObject(const CircleObject&) = delete;
    CircleObject& operator=(const CircleObject&) = delete;
    virtual ~CircleObject() = default;

    virtual void onDestroy() {}
    virtual void onResume() {}
    virtual void onPause(bool /*isPaused*/) {}
    virtual void onNewDay() {}
};

} // namespace Lumafen
