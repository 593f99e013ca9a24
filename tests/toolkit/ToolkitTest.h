// The fixture of the toolkit's tests: its components are known, and there is an audio manager.
#pragma once

#include "engine/ui/Text.h"
#include "kernel/LocalMsgMgrBehaviour.h"
#include "resources/SimpleResMgr.h"
#include "support/EngineTest.h"
#include "toolkit/AudioSourceMgrBehaviour.h"
#include "toolkit/ToolkitComponents.h"
#include "util/SimpleRoutineMgr.h"

class ToolkitTest : public EngineTest {
protected:
    using NodeRef = engine::Ref<engine::Node>;

    explicit ToolkitTest(const std::function<void(engine::EngineOptions&)>& adjust = {})
        : EngineTest(adjust) {
        RegisterToolkitComponents();
        mManagers->KeepAcrossScenes();
        SimpleRoutineMgr::Ins().SetBehaviour(mManagers->Add<LocalMsgMgrBehaviour>());
        mManagers->Add<AudioSourceMgrBehaviour>();
    }

    // A copy of "Templates/NAME" on the test canvas.
    NodeRef Place(const std::string& name, engine::Vec2 position = {0, 0}) {
        const NodeRef copy =
            SimpleResMgr::Ins().Load<engine::Template>("Templates/" + name)->Instantiate(TestCanvas());
        copy->SetPosition(position);
        return copy;
    }
    // Scenery and a panel, for screenshots.
    void PlaceBackdrop() {
        Build(R"({"Image": {"sprite": "Backgrounds/Play/picture"}})");
        Build(R"({"size": [660, 1180], "Image": {"sprite": "UI/panel"}})");
    }
    static engine::Vec2 Centre(const NodeRef& node) { return node->WorldRect().Center(); }
    static const std::string& TextOf(const NodeRef& node) { return node->Get<engine::Text>()->GetText(); }

    NodeRef mManagers = engine::Node::Create("Managers");
};
