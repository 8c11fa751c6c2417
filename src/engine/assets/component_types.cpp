#include "engine/assets/component_types.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"

namespace keeneye {

ComponentTypes::ComponentTypes() {
    Register<Skeleton>("Skeleton");
    Register<ParticleSystem>("Particles");
}

void ComponentTypes::Make(Node& node, const ComponentSource& source) const {
    std::string type;
    json::Read(source.Properties, "type", type);
    const auto maker = _makers.find(type);
    if (maker == _makers.end()) throw AssetError("there is no component \"" + type + "\"");
    maker->second(node, source);
}

}  // namespace keeneye
