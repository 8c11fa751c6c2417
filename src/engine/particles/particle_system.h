#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/scene/graphic.h"

namespace keeneye {

/// Emits, moves and draws particles, in game time and scaled with its node. Hiding it ends them.
class ParticleSystem final : public Graphic {
public:
    static constexpr std::size_t kMaxParticles = 1000;

    struct Particle {
        /// In the node's space, or in world space if the settings say so.
        Vec2 Position, Velocity;
        float Size, Rotation, Spin;
        /// In seconds.
        float Age, Lifetime;
        Color Tint;
    };

    explicit ParticleSystem(ParticleSettings settings);
    explicit ParticleSystem(const ComponentSource& source);

    /// May be changed at any time; a particle keeps what it was born with.
    ParticleSettings Settings;

    /// Starts emitting from the beginning.
    void Play();
    /// Stops emitting, and lets the particles live out their time.
    void Stop() { _emitting = false; }
    /// Drops the particles that are out, and emits on from wherever it is next, as if it had not moved.
    void Clear() {
        _particles.clear();
        _lastOrigin.reset();
    }
    /// True while it emits or has particles left.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(Painter& painter, const Rect& rect) override;

    void Move(float delta);
    void Emit(Seconds delta);
    void Spawn(const Affine& toSpace);
    Vec2 PointOnShape();
    float Pick(FloatRange range) { return _random.Range(range.Min, range.Max); }

    /// A stream of its own, or the frame rate would change the draws that the game makes.
    RandomStream _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    Seconds _time{0};
    /// The part of a particle that the rate has built up.
    float _owed = 0;
    std::optional<Vec2> _lastOrigin;
};

}  // namespace keeneye
