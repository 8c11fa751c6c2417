#include "engine/assets/component_types.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"

namespace keeneye {

ComponentTypes::ComponentTypes() {}

void ComponentTypes::Make(Node& node, const ComponentSource& source) const {
    std::string type;
    json::Read(source.Properties, "type", type);
    const auto maker = _makers.find(type);
    if (maker == _makers.end()) throw AssetError("there is no component \"" + type + "\"");
    maker->second(node, source);
}

}  // namespace keeneye
