// The native bridge and the toasts, under a recording host.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "kernel/UIMgrBehaviour.h"
#include "platform/bridge/SdkCallbackMgrBehaviour.h"
#include "platform/bridge/SdkMgr.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"
#include "toolkit/TipsMediator.h"
#include "toolkit/ToolkitComponents.h"
#include "util/SimpleRoutineMgr.h"

// Sets up just enough of a screen tree for SdkMgr, the host's messages and the toasts to work
// together; derived fixtures add their own views to mScreens.
class BridgeFixture : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    BridgeFixture() : EngineTest(RecordingHost::Install) {
        // Tests compare file names that hold a time of day, which a machine's own zone could
        // shift. tzset makes local time follow the new value at once.
        setenv("TZ", "UTC", 1);
        tzset();
        RegisterToolkitComponents();
        const auto main = engine::Node::Create("Main");
        for (const char* name : {"Canvas1", "Canvas2", "Canvas3", "Canvas4"}) {
            engine::Node::Create(name, main)->Add<engine::Canvas>();
        }
        // FromHost addresses its messages to this node by name, so the two names must agree.
        engine::Node::Create("GlobalMgr", main)->Add<SdkCallbackMgrBehaviour>();
        mScreens = main->Add<UIMgrBehaviour>();
        mScreens->RegUIView<TipsUIView>(0, "Templates/DisuseTenplates/TipsView", mScreens->Canvas4());
        mScreens->RegMediator<TipsMediator>(0);
        SimpleRoutineMgr::Ins().SetBehaviour(mScreens);
        Step();
    }

    // An empty optional stands for a message without an argument. The frame afterwards lets a
    // toast appear before a test reads it.
    void FromHost(const std::string& method, const std::optional<std::string>& argument) {
        engine::Host::Send("GlobalMgr", method, argument);
        Step();
    }
    Lines Toasts() const {
        Lines texts;
        for (const auto& text : mScreens->Canvas4()->GetAllBelow<engine::Text>())
            texts.push_back(text->GetText());
        return texts;
    }
    // The closure holds a pointer to the fixture, so it must not be called once the test is over.
    SdkMgr::TextAction NoteAnswer() {
        return [this](const std::string& answer) { mAnswers.push_back(answer); };
    }

    RecordingHost& mHost = RecordingHost::Get();
    SdkMgr& mSdk = SdkMgr::Ins();
    engine::Ref<UIMgrBehaviour> mScreens;
    Lines mAnswers;
};
