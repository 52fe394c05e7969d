#pragma once

#include "engine/math/Random.h"
#include "play/Session.h"

namespace Play {

// Does whatever a player could do, at random, and throws when the game breaks one of its standing promises.
class Monkey {
public:
    Monkey(Session& session, Engine::Random& random) : mSession(session), mRandom(random) {}

    void Play(double seconds);

private:
    void Act();
    void ClickSomething();
    void Drag();
    Engine::Vec2 Anywhere();
    void Check();

    Session& mSession;
    Engine::Random& mRandom;
    double mLastRunning = 0;
};

} // namespace Play
