#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt::StandIns {

// What every network's stand-in shows in place of an advertisement. It covers the game, which is told that it is
// paused and stands still until the card is gone.
class AdCard : public Engine::Component {
public:
    using OnEnd = std::function<void(bool watched)>;

    static constexpr float SECONDS = 2;

    // Opens a card as soon as nothing else covers the game.
    static void Open(bool rewarded, OnEnd onEnd);
    static AdCard& Build(Engine::Object& object);

private:
    enum class Ending { None, Skipped, Closed };

    static Engine::Routine IEOpen(bool rewarded, OnEnd onEnd);
    void OnUpdate() override;
    bool IsOver() const { return mElapsed >= SECONDS; }
    void Refresh();
    void End();

    Engine::Image* mProgress = nullptr;
    Engine::Label* mTxtTime = nullptr;
    Engine::Label* mTxtHint = nullptr;
    Engine::Component* mBtnSkip = nullptr;
    Engine::Component* mBtnClose = nullptr;

    OnEnd mOnEnd;
    bool mRewarded = false;
    float mElapsed = 0;
    Ending mEnding = Ending::None;
};

} // namespace Pellbolt::StandIns
