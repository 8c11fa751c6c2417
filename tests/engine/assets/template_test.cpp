/*
 * Loads a JSON template from a pack and instantiates it under a node, checking the resulting tree
 * and the errors. Children are made before their parent's components wake, which Lamp depends on:
 * its constructor takes the properties and its Awake looks up the bulb child. A failure at either
 * stage must give null, report a reason and leave the parent empty.
 */
#include "engine/assets/template.h"

#include <gtest/gtest.h>

#include "engine/assets/component_types.h"
#include "engine/core/json.h"
#include "engine/widgets/image.h"
#include "support/engine_fixture.h"
#include "support/test_packs.h"

namespace keeneye {
namespace {

struct Lamp final : Component {
    explicit Lamp(const ComponentSource& source) { json::Read(source.Properties, "watts", watts); }
    void Awake() override { bulb = Root().Find("bulb")->Get<Image>(); }

    int watts = 0;
    Ref<Image> bulb;
};

struct Templates : EngineFixture {
    std::shared_ptr<const Template> Load(const std::string& source) {
        pack =
            std::make_shared<Pack>("room", Pack::Files{{"lamp.template", source}, {"bulb.webp", BlankPicture(8, 6)}});
        engine.ComponentTypes().Register<Lamp>("Lamp");
        return pack->Load<Template>("lamp");
    }

    // The fixture owns the pack, since a template does not keep its pack alive.
    std::shared_ptr<Pack> pack;
    Node& parent = root.AddChild("parent");
};

TEST_F(Templates, MakeTheChildrenFirstAndThenComponentsThatReadTheirProperties) {
    const Ref<Lamp> lamp = Load(R"({"position": [100, 0], "size": [40, 20], "scale": [2, 2],
        "components": [{"type": "Lamp", "watts": 60}],
        "children": [{"name": "bulb", "anchors": [1, 1, 1, 1],
                      "components": [{"type": "Image", "sprite": "bulb", "color": "#FF0000"}]},
                     {"name": "spare", "active": false}]})")
                               ->Instantiate<Lamp>(parent);
    EXPECT_EQ(lamp->Root().Name, "lamp");
    EXPECT_EQ(lamp->watts, 60);
    EXPECT_TRUE(lamp->bulb->IsActiveAndEnabled());
    // Anchored at the top right corner, the bulb is half of 40 by 20 from the lamp's centre,
    // doubled by the scale: (100 + 40, 0 + 20).
    EXPECT_EQ(lamp->bulb->Root().WorldPosition(), Vec2(140, 20));
    EXPECT_EQ(lamp->bulb->Root().Size, Vec2(8, 6));
    EXPECT_EQ(lamp->bulb->Tint, Color::Hex(0xFF0000));
    EXPECT_FALSE(lamp->Root().Find("spare")->IsActiveSelf());
}

TEST_F(Templates, AWrongOneSaysWhyAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"position": "here"}]})", "children: position: expected [x, y]"},
        {R"({"children": [{"name": "a"}, {"name": "b", "components": [{"type": "Oven"}]}]})",
         "b: there is no component"},
        {R"({"components": [{"type": "Image", "sprite": "shade"}]})", "\"shade\" is missing"},
        {R"({"components": [{"type": "Lamp", "watts": "many"}]})", "watts: expected a number"},
        {R"({"components": [{"type": "Particles", "shape": "star"}]})", "shape: expected point"},
        {"{}", "lacks the component"},
    };
    for (const auto& [source, reason] : cases) {
        const auto lamp = Load(source);
        // A source may fail in Load or in Instantiate; either way no lamp may result. "{}" is a
        // valid template that merely has no Lamp.
        EXPECT_FALSE(lamp && lamp->Instantiate<Lamp>(parent)) << source;
        ExpectError(reason);
        EXPECT_TRUE(parent.Children().empty()) << source;
    }

    const auto orphan = Load("{}");
    // Drops the last owner of the pack while the template lives on; instantiating it then has to
    // fail with an error.
    pack = nullptr;
    EXPECT_FALSE(orphan->Instantiate(parent));
    ExpectError("unloaded");
}

}  // namespace
}  // namespace keeneye
