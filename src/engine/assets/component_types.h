#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/pack.h"
#include "engine/core/json_fwd.h"
#include "engine/scene/node.h"

namespace keeneye {

/// What a template says about one component.
struct ComponentSource {
    /// The component's own object, such as {"type": "Image", "sprite": "lamp"}.
    const Json& Properties;
    /// The pack that the template came in.
    Pack& Assets;

    /// Empty when the property is absent.
    std::string Text(std::string_view key) const;

    /// The asset that a property names; null when the property is absent. Throws when the pack lacks the asset.
    template <class T>
    std::shared_ptr<const T> Asset(std::string_view key) const {
        const std::string name = Text(key);
        return name.empty() ? nullptr : Assets.Require<T>(name);
    }
};

/// The components that a template can name. It starts with the engine's own, and the game adds to them.
class ComponentTypes {
public:
    /// Adds the component to the node, whose children are already there. Throws when the source is wrong.
    using Maker = std::function<void(Node&, const ComponentSource&)>;

    ComponentTypes();

    void Register(std::string type, Maker maker) { _makers[std::move(type)] = std::move(maker); }

    /// A `T` that has properties reads them in a constructor that takes a `const ComponentSource&`.
    template <class T>
    void Register(std::string type) {
        Register(std::move(type), [](Node& node, const ComponentSource& source) {
            if constexpr (std::constructible_from<T, const ComponentSource&>) {
                node.AddComponent<T>(source);
            } else {
                node.AddComponent<T>();
            }
        });
    }

    /// Throws for a type that is not registered.
    void Make(Node& node, const ComponentSource& source) const;

private:
    std::map<std::string, Maker> _makers;
};

}  // namespace keeneye
