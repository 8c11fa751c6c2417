/*
 * Simulates particles on the CPU, from birth to drawing. Each late update moves the living ones
 * and drops the expired, then `Emit` works out how many are due and has `Spawn` add them, up to
 * `kMaxParticles`. `_time` is the position in the emission cycle, `_owed` carries fractions of a
 * particle between frames, and `_lastOrigin` remembers where the trail left off. `Draw` only reads
 * the particles, in node or world space as `WorldSpace` says.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"

namespace keeneye {
namespace {

/// The value at `share` of the way through evenly spread ones.
template <class T>
T Along(const std::vector<T>& values, float share, T withoutValues) {
    // With three values, a share of 0.75 gives position 1.5, halfway between the second and third.
    // A single value, or a share of 1, ends at `back()`, which keeps `index + 1` in bounds.
    if (values.empty()) return withoutValues;
    const float position = share * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= values.size()) return values.back();
    return Lerp(values[index], values[index + 1], position - static_cast<float>(index));
}

/// The point `share` of the way round a rectangle.
Vec2 OnOutline(const Rect& rect, float share) {
    // Each half of the outline is one width plus one height, walked from `Min` or back from `Max`.
    // On a 4 by 2 rectangle, 0.25 gives distance 3 and so `Min + (3, 0)`; 0.5 gives `Max`.
    const Vec2 size = rect.Size();
    const bool secondHalf = share >= 0.5f;
    const float distance = (2 * share - (secondHalf ? 1.f : 0.f)) * (size.x + size.y);
    const Vec2 offset = distance < size.x ? Vec2(distance, 0) : Vec2(size.x, distance - size.x);
    return secondHalf ? rect.Max - offset : rect.Min + offset;
}

}  // namespace

// Seeding takes one draw from the shared stream, however many particles follow.
ParticleSystem::ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)), _random(Random().Next()) {}

ParticleSystem::ParticleSystem(const ComponentSource& source) : ParticleSystem(ReadParticleSettings(source)) {}

void ParticleSystem::Play() {
    _emitting = true;
    _time = 0s;
    // Particles already out stay; only the emission starts over, and without `_lastOrigin` no
    // trail is drawn from where it stopped.
    _owed = 0;
    _lastOrigin.reset();
}

void ParticleSystem::OnEnable() {
    if (Settings.PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    _particles.clear();
}

// Late, so that new particles start where this frame's tweens have put the node.
void ParticleSystem::LateUpdate() {
    // Moving comes first, so that particles born in this frame are first drawn at age 0.
    Move(static_cast<float>(Time::Delta().count()));
    if (_emitting) Emit(Time::Delta());
}

void ParticleSystem::Draw(Painter& painter, const Rect& /*rect*/) {
    const Affine nodeToWorld = painter.ToWorld();
    const Affine toWorld = Settings.WorldSpace ? Affine{} : nodeToWorld;
    const Sprite* picture = Settings.Picture.get();
    const Vec2 proportions(1, picture ? picture->Size.y / picture->Size.x : 1);

    for (const Particle& particle : _particles) {
        // `Spawn` admits no lifetime of 0 or less and `Move` drops what has reached its end, so
        // this stays from 0 to below 1.
        const float life = particle.Age / particle.Lifetime;
        const Color color = Tint * particle.Tint * Along(Settings.ColorOverLife, life, kWhite);
        const float size = particle.Size * Along(Settings.SizeOverLife, life, 1.f);
        const Rect rect = Rect::Around(Vec2(0), proportions * size);
        if (rect.IsEmpty()) continue;
        painter.SetToWorld(toWorld * Affine::From(particle.Position, particle.Rotation, Vec2(1)));
        if (picture) {
            painter.DrawSprite(*picture, rect, color, Settings.Additive ? Blend::Additive : Blend::Normal);
        } else {
            painter.DrawRounded(rect, {.Radius = size, .Top = color, .Bottom = color});
        }
    }
    painter.SetToWorld(nodeToWorld);
}

void ParticleSystem::Move(float delta) {
    // The exponential makes the loss of speed independent of the frame rate: two half steps
    // multiply to the same factor as one whole step.
    const float keptSpeed = std::exp(-Settings.Drag * delta);
    for (Particle& particle : _particles) {
        particle.Age += delta;
        particle.Velocity = particle.Velocity * keptSpeed + Settings.Gravity * delta;
        particle.Position += particle.Velocity * delta;
        particle.Rotation += particle.Spin * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(Seconds delta) {
    const bool timed = Settings.Duration > 0s;
    const Seconds from = _time;
    _time += delta;

    Affine toSpace = Settings.WorldSpace ? Root().ToWorld() : Affine{};
    bool burstToCome = false;
    for (const auto& [time, count] : Settings.Bursts) {
        burstToCome |= time >= _time;
        // The span includes its start but not its end, so a burst at 0 fires in the first frame,
        // and one right on a frame boundary fires once, in the later frame.
        if (time < from || time >= _time) continue;
        for (int i = 0; i < count && _particles.size() < kMaxParticles; ++i) Spawn(toSpace);
    }

    // The steady ones are spread over the way that the node has come, so that a fast one leaves an even trail.
    const Seconds emitted = timed ? std::min(_time, Settings.Duration) - from : delta;
    // At a rate of 90 and 60 frames a second, 1.5 is owed: one is born and 0.5 carried over, so
    // the next frame has two. The cap bounds the loop after a very long frame.
    _owed = std::min(_owed + Settings.Rate * static_cast<float>(emitted.count()), float{kMaxParticles});
    const Vec2 origin = toSpace.Origin, lastOrigin = _lastOrigin.value_or(origin);
    for (const float total = _owed; _owed >= 1; _owed -= 1) {
        // With 3 owed, the shares are 2/3, 1/3 and 0 of the way back to the last origin, so the
        // last one is born where the node is now.
        toSpace.Origin = Lerp(origin, lastOrigin, (_owed - 1) / total);
        // The debt is paid off even when there is no room, or it would come out in a rush later.
        if (_particles.size() < kMaxParticles) Spawn(toSpace);
    }
    _lastOrigin = origin;

    if (timed && _time >= Settings.Duration) {
        _time = 0s;
        _emitting = Settings.Loop;
    } else if (!timed && Settings.Rate <= 0 && !burstToCome) {
        _emitting = false;
    }
}

void ParticleSystem::Spawn(const Affine& toSpace) {
    Particle particle{};
    particle.Position = toSpace * PointOnShape();
    const Vec2 heading = Direction(Pick(Settings.Direction));
    // Subtracting the origin leaves a direction without the node's position, but with its rotation
    // and scale.
    particle.Velocity = (toSpace * heading - toSpace.Origin) * Pick(Settings.Speed);
    // The root of the area factor is the mean scale: 2 by 2 has determinant 4 and doubles the
    // size. `abs` keeps it positive in a mirrored node.
    particle.Size = Pick(Settings.Size) * std::sqrt(std::abs(toSpace.Determinant()));
    particle.Rotation = Pick(Settings.Rotation);
    particle.Spin = Pick(Settings.Spin);
    particle.Lifetime = Pick(Settings.Lifetime);
    const auto& colors = Settings.Colors;
    particle.Tint = colors.empty() ? kWhite : colors[_random.Next() % colors.size()];
    if (particle.Lifetime > 0) _particles.push_back(particle);
}

Vec2 ParticleSystem::PointOnShape() {
    using enum ParticleSettings::Shape;
    if (Settings.From == Edge) return OnOutline(Root().LocalRect(), _random.Value());
    if (Settings.From == Points && !Settings.Points.empty()) {
        return Settings.Points[_random.Range(0, static_cast<int>(Settings.Points.size()))];
    }
    // `Points` with an empty list ends up here too, and emits from the node's origin.
    if (Settings.From != Disc) return Vec2(0);
    // The root spreads the points evenly over the area.
    const float distance = Settings.Radius * std::sqrt(_random.Value());
    return Direction(Pick({0, 360})) * distance;
}

}  // namespace keeneye
