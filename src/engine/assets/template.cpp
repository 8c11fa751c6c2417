/*
 * Reads a template once into a tree of `NodeData`, from which `Instantiate` builds nodes each
 * time. Components stay JSON until then, so a wrong one shows only when a copy is made. `Fill`
 * passes errors up through the tree, and `Reject` destroys the unfinished copy.
 */
#include "engine/assets/template.h"

#include "engine/assets/component_types.h"
#include "engine/assets/json_asset.h"
#include "engine/core/console.h"
#include "engine/engine.h"

namespace keeneye {

struct Template::NodeData {
    std::string name;
    Place place;
    Vec2 size{0}, scale{1};
    float rotation = 0;
    bool active = true;
    std::vector<NodeData> children;
    std::vector<Json> components;
};

// Reading "children" comes back here for each child. It is outside the unnamed namespace so that
// argument-dependent lookup finds it.
static void FromJson(const Json& source, Template::NodeData& out) {
    std::array anchors{anchor::Center, anchor::Center};
    json::Read(source, "name", out.name);
    json::Read(source, "position", out.place.Position);
    json::Read(source, "pivot", out.place.Pivot);
    json::Read(source, "anchors", anchors);
    json::Read(source, "size", out.size);
    json::Read(source, "scale", out.scale);
    json::Read(source, "rotation", out.rotation);
    json::Read(source, "active", out.active);
    json::Read(source, "children", out.children);
    json::ForEachElement(source, "components", [&](const Json& component) { out.components.push_back(component); });
    out.place.AnchorMin = anchors[0];
    out.place.AnchorMax = anchors[1];
}

namespace {

void Fill(Node& node, const Template::NodeData& data, Pack& pack) {
    // Hidden meanwhile, so that no component is enabled before the whole copy stands.
    node.SetActive(false);
    node.SetPlace(data.place, data.size);
    node.Scale = data.scale;
    node.Rotation = data.rotation;
    try {
        for (const auto& child : data.children) Fill(node.AddChild(child.name), child, pack);
        for (const Json& component : data.components) Engine::Current().ComponentTypes().Make(node, {component, pack});
    } catch (const std::exception& error) {
        // Each level puts its name in front, as in "panel: lamp: there is no component ...".
        // Whatever standard exception a maker throws becomes an `AssetError`, the one type that
        // `Instantiate` catches.
        throw AssetError(node.Name + ": " + error.what());
    }
    // A node that the template marks as inactive stays hidden.
    node.SetActive(data.active);
}

}  // namespace

Ref<Node> Template::Instantiate(Node& parent) const {
    Node& copy = parent.AddChild(_root->name.empty() ? _name : _root->name);
    try {
        // Holding the pack keeps it alive until the copy is filled.
        const std::shared_ptr<Pack> pack = _pack.lock();
        if (!pack) throw AssetError("its pack has been unloaded");
        Fill(copy, *_root, *pack);
        return copy;
    } catch (const AssetError& error) {
        Reject(copy, error.what());
        return nullptr;
    }
}

void Template::Reject(Node& copy, const std::string& reason) const {
    copy.Destroy();
    console::Error("Can't make the template \"" + _name + "\": " + reason);
}

bool ReadAsset(Pack& pack, const std::string& name, Template& out) {
    const auto root = std::make_shared<Template::NodeData>();
    out._name = name;
    out._root = root;
    // Weak, because the pack keeps its loaded templates: a shared pointer back would keep both
    // alive for good.
    out._pack = pack.weak_from_this();
    // Fills the tree that `out` already shares as const.
    return ReadJsonAsset(pack, name, *root, ".template");
}

}  // namespace keeneye
