/*
 * Steps a world by fixed frames and checks how many particles its emitters hold, where they fly
 * and how they are drawn. Add puts an emitter on an object of its own, below a parent if one is
 * given, and Run moves the whole world, so emitters added earlier in a test keep running beside
 * the new one.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class ParticleEmitterTest : public testing::Test {
protected:
    // A power of two is exact in a float, so Run(0.5f) takes exactly 32 steps with no rounding
    // left over.
    static constexpr float FRAME = 1.0f / 64;

    ParticleEmitter& Add(const ParticleSettings& settings, Object* parent = nullptr) {
        return (parent ? *parent : mWorld.Scene()).AddChild("Emitter").Add<ParticleEmitter>(settings);
    }

    void Run(float seconds) {
        for (; seconds > 0; seconds -= FRAME)
            mWorld.Step(FRAME);
    }

    World mWorld;
};

TEST_F(ParticleEmitterTest, EmitsBurstsAndRatesOnTime) {
    // The counts are those after 2.5 seconds, with cycles of one second. A looping burst of 5
    // fires at 0, 1 and 2 and leaves 15, and a looping rate of 8 that waits half a second emits
    // for two seconds and leaves 16. With a lifetime of 2 the burst has already died.
    const std::pair<ParticleSettings, std::size_t> cases[] = {
        {{.burst = 5, .lifetime = 9}, 5},
        {{.burst = 5, .lifetime = 2}, 0},
        {{.burst = 5, .loop = true, .lifetime = 9}, 15},
        {{.rate = 8, .lifetime = 9}, 8},
        {{.rate = 8, .delay = 0.5f, .loop = true, .lifetime = 9}, 16},
        {{.burst = 5, .playOnEnable = false, .lifetime = 9}, 0},
    };
    for (const auto& [settings, expected] : cases) {
        ParticleEmitter& emitter = Add(settings);
        Run(2.5f);
        EXPECT_EQ(emitter.Particles().size(), expected);
        EXPECT_EQ(emitter.IsPlaying(), expected > 0);
    }
}

TEST_F(ParticleEmitterTest, AnEffectOfSeveralLayersIsHandledByItsTop) {
    ParticleEmitter& top = Add({.playOnEnable = false});
    ParticleEmitter& sparks = Add({.rate = 64, .loop = true, .playOnEnable = false}, &top.Owner());
    top.Play();
    Run(0.5f);
    top.Stop();
    Run(0.25f);
    // Half a second at 64 a second gives 32, and the stop ends the emission without removing them.
    EXPECT_EQ(sparks.Particles().size(), 32);
    EXPECT_TRUE(top.IsPlaying());
    top.Clear();
    EXPECT_FALSE(top.IsPlaying());

    top.Play();
    Run(0.5f);
    top.SetActive(false);
    top.SetActive(true);
    EXPECT_FALSE(top.IsPlaying());
}

TEST_F(ParticleEmitterTest, ParticlesFlyAlikeInBothSpacesButOnlyLocalOnesFollow) {
    for (const bool worldSpace : {false, true}) {
        ParticleEmitter& emitter = Add({.burst = 1,
                                        .lifetime = 9,
                                        .speed = 1,
                                        .direction = 0,
                                        .spread = 0,
                                        .gravity = 2,
                                        .worldSpace = worldSpace});
        emitter.Owner().SetScale({-2, 2});
        Run(1 + FRAME);
        emitter.SetPosition({10, 0});
        const Vec2 position = emitter.WorldPositionOf(emitter.Particles().front());
        // One second at speed 1 is 1 along x, and gravity 2 pulls half of 2 down, so the scale of
        // -2, 2 puts the particle at -2, -2. Moving the emitter by 10 takes a local particle to 8
        // and leaves one in world space behind.
        EXPECT_NEAR(position.x, worldSpace ? -2 : 8, 0.05f);
        EXPECT_NEAR(position.y, -2, 0.05f);
    }
}

TEST_F(ParticleEmitterTest, DrawsAGlowingLineOfTheStartSizeAndRotation) {
    Add({.burst = 1, .size = 3, .height = 0.5f, .rotation = 90, .additive = true});
    Run(FRAME);
    DrawList list;
    Stage::OfThisFrame().Draw(list);
    ASSERT_EQ(list.size(), 1);
    // At 100 pixels a unit the half extents are 150 and 25, and the quarter turn takes that corner
    // from 150, 25 to -25, 150.
    EXPECT_LT((list[0].corners[2] - Screen::Size() / 2 - Vec2{-25, 150}).Length(), 0.01f);
    EXPECT_EQ(list[0].color, (Color{1, 1, 1, 0}));
}

TEST_F(ParticleEmitterTest, KeepsToItsOwnClockAndRandomSource) {
    // A copy taken before the emitters run gives the same next number as the original only if they
    // drew nothing from it.
    Random untouched = Random::Default();
    Time::SetScale(0);
    ParticleEmitter& inBattle = Add({.burst = 3});
    ParticleEmitter& onScreen = Add({.burst = 3, .realTime = true});
    Run(0.5f);
    EXPECT_EQ(inBattle.Particles().size(), 0);
    EXPECT_EQ(onScreen.Particles().size(), 3);
    EXPECT_EQ(Random::Default().Next(), untouched.Next());
}

} // namespace
