#pragma once

#include <memory>
#include <string>

#include "engine/assets/pack.h"
#include "engine/scene/node.h"

namespace keeneye {

/// A tree of nodes with their components, as it arrives in a pack, from which any number of copies can be made.
class Template {
public:
    struct NodeData;

    const std::string& Name() const { return _name; }

    /// Makes a copy as the last child of `parent`. When the template turns out to be wrong, or its pack has been
    /// unloaded, that is a console error, the answer is null and nothing is left behind.
    Ref<Node> Instantiate(Node& parent) const;

    /// Makes a copy and answers the `T` on its root; a template without one is wrong.
    template <class T>
    Ref<T> Instantiate(Node& parent) const {
        const Ref<Node> copy = Instantiate(parent);
        if (!copy) return nullptr;
        T* component = copy->Get<T>();
        if (!component) Reject(*copy, "its root lacks the component that it is used for");
        return component;
    }

private:
    friend bool ReadAsset(Pack& pack, const std::string& name, Template& out);

    void Reject(Node& copy, const std::string& reason) const;

    std::string _name;
    std::shared_ptr<const NodeData> _root;
    std::weak_ptr<Pack> _pack;
};

bool ReadAsset(Pack& pack, const std::string& name, Template& out);

}  // namespace keeneye
