#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"

namespace keeneye {

struct ComponentSource;

/// A number that is drawn anew, evenly between two bounds, for each particle.
struct FloatRange {
    FloatRange(float value = 0) : Min(value), Max(value) {}
    FloatRange(float min, float max) : Min(min), Max(max) {}

    float Min, Max;
};

/// What a particle system emits. Lengths are in the units of its node, angles in degrees and times in seconds.
struct ParticleSettings {
    enum class Shape {
        Point,
        Disc,
        /// The outline of the node's rectangle.
        Edge,
        /// Any of `Points`.
        Points,
    };
    struct Burst {
        Seconds Time{0};
        int Count = 0;
    };

    /// Without one, particles are plain discs.
    SpritePtr Picture;
    bool Additive = false;

    bool PlayOnAwake = true;
    /// Particles a second.
    float Rate = 0;
    std::vector<Burst> Bursts;
    /// How long it emits; when 0, for as long as there is a rate or a burst to come.
    Seconds Duration{0};
    /// Starts over after `Duration`.
    bool Loop = false;

    Shape From = Shape::Point;
    float Radius = 0;
    std::vector<Vec2> Points;
    /// Particles stay where they were born when the node moves on.
    bool WorldSpace = false;

    FloatRange Lifetime = 1;
    /// The width; the height follows the picture.
    FloatRange Size = 32;
    FloatRange Speed = 0;
    FloatRange Direction{0, 360};
    FloatRange Rotation = 0;
    /// Degrees a second.
    FloatRange Spin = 0;
    Vec2 Gravity{0};
    /// How fast speed is lost: at 1, about two thirds of it in a second.
    float Drag = 0;

    /// Each particle takes one of these.
    std::vector<Color> Colors;
    /// Factors, spread evenly from birth to death.
    std::vector<Color> ColorOverLife;
    std::vector<float> SizeOverLife;
};

/// Throws when the template is wrong.
ParticleSettings ReadParticleSettings(const ComponentSource& source);

}  // namespace keeneye
