#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace keeneye::builder::pictures {

/// How an object meets its spot.
enum class Pose {
    Stand,  ///< The bottom of its ink, on a contact shadow.
    Perch,  ///< The same with no shadow: on a branch, a roof or a rim.
    Swim,   ///< Its waterline, in a ripple.
    Hang,   ///< The top of its ink.
    Float,  ///< Its middle.
};

struct Choice {
    std::string Object;
    /// Of the spot's size.
    double Share = 1;
};

/// A place for one of several fitting objects. Canvas units from the top left.
struct Spot {
    Pose How = Pose::Stand;
    double X = 0, Y = 0;
    /// The longer side of the object's ink.
    double Size = 0;
    std::vector<Choice> Choices;
    /// Something rests on it or hangs from it, so it is never a difference.
    bool IsFixed = false;
    /// The file and line, for messages.
    std::string Place;
};

/// What the sources say about objects, by name.
struct Catalog {
    /// The SVG elements of the objects that do not come from the art library.
    std::map<std::string, std::string> Drawings;
    std::map<std::string, std::string> Twins;
    /// The degrees clockwise that bring an object drawn aslant to rest, flat or upright.
    std::map<std::string, double> RestingTurns;
    std::set<std::string> Paintable;
    std::set<std::string> Unmirrored;
    /// Those that plainly point one way, so that turning them round makes a difference.
    std::set<std::string> Facing;
};

/// A place in one of its palettes.
struct Scene {
    /// From back to front: SVG elements of the backdrop, and spots.
    std::vector<std::variant<std::string, Spot>> Layers;
    Catalog Objects;
};

struct SceneFile {
    std::string Place;
    std::string Text;
};

/// Runs the files in turn, in the language that content/README.md describes. `palette` picks from every list of
/// colours.
Scene ReadScene(const std::vector<SceneFile>& files, size_t palette);

}  // namespace keeneye::builder::pictures
