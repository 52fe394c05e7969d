/*
 * Times a skeleton's animation step and its drawing apart from each other, each with a looping
 * idle hero in a world of its own.
 */
#include "engine/graphics/Painter.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr float FRAME = 1.0f / 60;

// The reference points into the world, which must outlive it.
Skeleton& IdleHero(World& world) {
    Skeleton& hero = world.Scene().AddChild("Hero").Add<Skeleton>("knight");
    hero.Play("idle_1", true);
    return hero;
}

void SkeletonAdvance(benchmark::State& state) {
    World world;
    Skeleton& hero = IdleHero(world);
    for ([[maybe_unused]] auto each : state)
        hero.Advance(FRAME);
}
BENCHMARK(SkeletonAdvance);

void SkeletonDraw(benchmark::State& state) {
    World world;
    Skeleton& hero = IdleHero(world);
    const Placement placement{.clip = Rect::Around({}, {100, 100})};
    // Cleared in each iteration so that drawings do not pile up. Nothing advances the hero here,
    // so the same pose is drawn again.
    DrawList list;
    for ([[maybe_unused]] auto each : state) {
        list.clear();
        Painter painter(list, placement, WHITE, {});
        hero.Draw(painter);
    }
}
BENCHMARK(SkeletonDraw);

} // namespace
