/*
 * Opens the game's own pack and loads both fonts at once, so a missing font fails the opening,
 * while the other entries stay on the disk until asked for.
 */
#include "engine/assets/built_in.h"

#include "engine/draw/font.h"
#include "engine/engine.h"

namespace keeneye {
namespace {

void LoadFont(const Pack& pack, FontWeight weight, const std::string& entry) {
    const std::string* file = pack.File(entry);
    if (!file) throw AssetError(entry + " is missing");
    Engine::Current().LoadFont(weight, *file);
}

}  // namespace

std::shared_ptr<Pack> OpenBuiltIn(const std::string& contentFolder) {
    const std::string path = contentFolder + "/resources.pack";
    try {
        std::shared_ptr<Pack> pack = Pack::OpenOnDisk(path);
        LoadFont(*pack, FontWeight::Black, "Fonts/Black.ttf");
        LoadFont(*pack, FontWeight::Bold, "Fonts/Bold.ttf");
        return pack;
    } catch (const std::runtime_error& error) {
        // `AssetError` is a `std::runtime_error` too, so a missing font also gets the path in
        // front of its message.
        throw AssetError("Can't read " + path + ": " + error.what());
    }
}

}  // namespace keeneye
