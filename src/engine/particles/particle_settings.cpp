/*
 * Builds `ParticleSettings` from a component's template properties. The `FromJson` overloads
 * convert the value types peculiar to particles, and `ReadParticleSettings` goes through the
 * properties one by one, then checks the numbers that the simulation can't work with.
 */
#include "engine/particles/particle_settings.h"

#include "engine/assets/assets.h"
#include "engine/assets/component_types.h"
#include "engine/core/json.h"

namespace keeneye {

static void FromJson(const Json& source, FloatRange& out) {
    // A lone number gives a range without spread: 3 becomes 3 to 3, while [2, 5] becomes 2 to 5.
    // The bounds are not put in order.
    const Vec2 bounds = source.is_array() ? json::As<Vec2>(source) : Vec2(json::As<float>(source));
    out = {bounds.x, bounds.y};
}

static void FromJson(const Json& source, ParticleSettings::Burst& out) {
    if (!source.is_array() || source.size() != 2) throw json::Error("expected [time, count]");
    out = {json::As<Seconds>(source[0]), json::As<int>(source[1])};
}

static void FromJson(const Json& source, ParticleSettings::Shape& out) {
    using enum ParticleSettings::Shape;
    const auto name = json::As<std::string>(source);
    // `Points` can't be named in a template, as its list isn't read from one either; code has to
    // set both.
    if (name != "point" && name != "disc" && name != "edge") throw json::Error("expected point, disc or edge");
    out = name == "disc" ? Disc : name == "edge" ? Edge : Point;
}

ParticleSettings ReadParticleSettings(const ComponentSource& source) {
    const Json& properties = source.Properties;
    ParticleSettings settings;
    settings.Picture = source.Asset<Sprite>("sprite");
    json::Read(properties, "additive", settings.Additive);
    json::Read(properties, "playOnAwake", settings.PlayOnAwake);
    json::Read(properties, "rate", settings.Rate);
    json::Read(properties, "bursts", settings.Bursts);
    json::Read(properties, "duration", settings.Duration);
    json::Read(properties, "loop", settings.Loop);
    json::Read(properties, "shape", settings.From);
    json::Read(properties, "radius", settings.Radius);
    json::Read(properties, "worldSpace", settings.WorldSpace);
    json::Read(properties, "lifetime", settings.Lifetime);
    json::Read(properties, "size", settings.Size);
    json::Read(properties, "speed", settings.Speed);
    json::Read(properties, "direction", settings.Direction);
    json::Read(properties, "rotation", settings.Rotation);
    json::Read(properties, "spin", settings.Spin);
    json::Read(properties, "gravity", settings.Gravity);
    json::Read(properties, "drag", settings.Drag);
    json::Read(properties, "colors", settings.Colors);
    json::Read(properties, "colorOverLife", settings.ColorOverLife);
    json::Read(properties, "sizeOverLife", settings.SizeOverLife);
    // A negative rate would run `_owed` in `ParticleSystem` below zero, and a negative drag would
    // make particles speed up without end, as `exp(-Drag * delta)` would exceed 1.
    if (settings.Rate < 0 || settings.Drag < 0) throw json::Error("rate and drag can't be below 0");
    return settings;
}

}  // namespace keeneye
