#pragma once

#include "engine/assets/built_in.h"
#include "support/scene_driver.h"

namespace keeneye {

/// A test of the engine alone: an empty scene, with the fonts loaded.
class EngineFixture : public testing::Test, public SceneDriver {
protected:
    Engine engine{platform.platform, 1};
    Node& root = engine.Root();
    std::shared_ptr<Pack> builtIn = OpenBuiltIn(ContentFolder());
};

}  // namespace keeneye
