// The client, the screens that it drives, and a record of what it announces.
#pragma once

#include <algorithm>

#include "config/UIViewIDConstants.h"
#include "kernel/DarvekFacade.h"
#include "kernel/LocalMsgMgrBehaviour.h"
#include "kernel/UIMgrBehaviour.h"
#include "support/LoginServerTest.h"
#include "toolkit/ChrysanthemumMediator.h"
#include "toolkit/MsgMediator.h"
#include "toolkit/TipsMediator.h"
#include "toolkit/TipsPanelMediator.h"
#include "toolkit/ToolkitComponents.h"
#include "util/SimpleRoutineMgr.h"

class TcpClientTest : public LoginServerTest {
protected:
    using Ids = UIViewIDConstants;

    // Records the four connection announcements by name without their LOGIN_ prefix, and expects
    // each to carry the login context in its body.
    class Ear : public DarvekMediator {
    public:
        std::vector<std::string> heard;

    private:
        void OnLocalRegister() override {
            for (const std::string name :
                 {"CONNECTED_SUCCESS", "CONNECTED_FAILED", "CONNECTED_TIMEOUT", "DISCONNECTED"}) {
                // Takes the name by value, since the loop's string is gone by the time the handler
                // is called.
                const auto hear = [this, name](const Body* body) {
                    EXPECT_EQ(body->ValueObj<EnvContext>(), EnvContext::LOGIN);
                    heard.push_back(name);
                };
                RegNotifyHandler("LOGIN_" + name, {this, hear});
            }
        }
    };

    TcpClientTest() {
        RegisterToolkitComponents();
        const auto managers = engine::Node::Create("Managers");
        SimpleRoutineMgr::Ins().SetBehaviour(managers->Add<LocalMsgMgrBehaviour>());
        // Has to be set before the first AddScreen, which registers through it.
        mScreens = managers->Add<UIMgrBehaviour>();
        AddScreen<TipsUIView, TipsMediator>(Ids::TIPS_VIEW, "Templates/DisuseTenplates/TipsView");
        AddScreen<ChrysanthemumUIView, ChrysanthemumMediator>(Ids::CHRYSANTHEMUM_VIEW,
                                                              "Templates/DisuseTenplates/ChrysanthemumView");
        AddScreen<TipsPanelUIView, TipsPanelMediator>(Ids::TIPSPANEL_VIEW, "Templates/View/TipPanelView");
        // Registered ahead of the client, so that nothing the client announces is missed.
        DarvekFacade::Ins().RegisterMediator(mEar);
        AddClient();
    }

    // Registers a view and its mediator under the same id, by which the helpers below find the
    // screen again.
    template <class Screen, class ScreenMediator>
    void AddScreen(int id, const std::string& path) {
        mScreens->RegUIView<Screen>(id, path, TestCanvas());
        mScreens->RegMediator<ScreenMediator>(id);
    }
    bool IsShown(int id) { return mScreens->UIMgrObj().IsShow(id); }
    engine::Ref<engine::Node> RootOf(int id) { return mScreens->UIMgrObj().GetUIView(id)->ViewRoot(); }
    // Reads the first text below the view's root, and throws when there is none.
    std::string TextIn(int id) { return RootOf(id)->GetAllBelow<engine::Text>().at(0)->GetText(); }

    // Hands over the record and leaves it empty, so two calls in a row give the news once.
    std::vector<std::string> Heard() { return std::exchange(mEar->heard, {}); }
    // Forgets the announcements up to the one that it waits for.
    [[nodiscard]] bool AwaitNews(const std::string& name) {
        // News that is already recorded ends the wait at once. The record is then emptied whether
        // or not the name came, so a test that wants the full sequence must call Heard instead.
        const bool came = AwaitWorkers([&] { return std::ranges::count(mEar->heard, name) > 0; });
        Heard();
        return came;
    }

    engine::Ref<UIMgrBehaviour> mScreens;
    // Shared because the facade is given it too, while the tests go on reading its record.
    std::shared_ptr<Ear> mEar = std::make_shared<Ear>();
};
