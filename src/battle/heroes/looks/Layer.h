#pragma once

#include "engine/particles/ParticleSettings.h"

#include <cstdint>
#include <string_view>

// One kind of particle within an effect. Start from one of the four kinds and chain what differs. Colours are written
// as 0xRRGGBB, and leave a picture as it is when white.
class Layer {
public:
    using Between = Engine::Between;
    using Rgb = std::uint32_t;

    // One picture that swells to that size and fades.
    static Layer Pop(std::string_view sprite, Rgb color, float size, float seconds);
    // Many that burst apart and slow down.
    static Layer Spray(std::string_view sprite, Rgb color, int count, float size, float speed, float seconds);
    // So many a second, rising and dwindling, until they are stopped.
    static Layer Stream(std::string_view sprite, Rgb color, float rate, float size, float speed, float seconds);
    // One picture that stays.
    static Layer Body(std::string_view sprite, Rgb color, float size);

    // ---- Where
    Layer& At(float x, float y);
    Layer& Within(float width, float height);
    // Behind the figure that the effect is in front of.
    Layer& Behind();
    // Seen at a slant, as lying on the ground.
    Layer& Flat();
    // Left behind by an effect that moves.
    Layer& Trail();

    // ---- When
    Layer& After(float seconds);
    // Ends a stream.
    Layer& For(float seconds);
    Layer& Every(float seconds);

    // ---- Motion
    Layer& Aim(float direction, float spread);
    // From a circle of that width to its centre.
    Layer& Gather(float width);
    Layer& Fall(float gravity);
    Layer& Spin(Between degreesPerSecond);
    Layer& Tumble() { return Turn({0, 360}).Spin({-400, 400}); }
    Layer& Turn(Between degrees);
    Layer& Streak();

    // ---- Looks
    Layer& Tall(float height);
    // Adds its light to what is beneath.
    Layer& Glow();
    Layer& Faint(float alpha);
    // Each particle takes a colour between the first and this one.
    Layer& To(Rgb color);

    // From the start of the effect until its last particle is gone, for one that does not repeat.
    float Seconds() const;

    Engine::ParticleSettings settings;
    Engine::Vec3 offset;
    Engine::Vec2 scale{1, 1};

private:
    Layer(std::string_view sprite, Rgb color, Between size, Between seconds);
};
