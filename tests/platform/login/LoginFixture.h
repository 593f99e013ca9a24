// The menus' screen manager with what the login screens need besides: the spinner, the tools, a phone host,
// and a TCP client with a login server on loopback.
#pragma once

#include "config/UIViewResConstants.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/MenusFixture.h"
#include "platform/tools/ToolMgrBehaviour.h"
#include "proto/Login.pb.h"
#include "resources/SimpleResMgr.h"
#include "support/LoginServerTest.h"
#include "support/RecordingHost.h"
#include "toolkit/ChrysanthemumMediator.h"
#include "util/EpochClock.h"
#include "util/SimpleRoutineMgr.h"

// Lets a test fill in a login screen, read the request that reached the server and check the parts
// that login requests share. The salt and the public address are set here, and LastLogin expects
// exactly these.
class LoginFixture : public WithLoginServer<MenusFixture> {
protected:
    static constexpr auto kPublicAddress = "203.0.113.7";

    LoginFixture() : WithLoginServer(RecordingHost::Install) {
        // Routines started through SimpleRoutineMgr run on this component, so it must be set
        // before a screen starts one.
        SimpleRoutineMgr::Ins().SetBehaviour(mScreens->GetNode()->Add<ToolMgrBehaviour>());
        AddClient();
        Settings::Ins().loginServer.salt = "pepper";
        AppBaseDataVO::Ins().RealIp = kPublicAddress;
        SimpleResMgr::Ins().Instantiation(UIViewResConstants::CommonBgUIView_TEMPLATE_PATH,
                                          mScreens->UIRoot());
    }

    // Gives "hidden" when the node or one above it is inactive, so one comparison covers both text
    // and visibility. The path must exist, as the node is used unchecked.
    static std::string TextAt(const NodeRef& root, const char* path) {
        const NodeRef node = root->Find(path);
        return node->IsActiveInHierarchy() ? node->Get<engine::Text>()->GetText() : "hidden";
    }
    std::string SpinnerText() const { return TextAt(mSpinner, "txt_Content"); }
    // The form in which a toast with its text appears among the sent notifications.
    static std::string Toast(const std::string& text) { return "SHOW_TIPS_VIEW " + text; }

    void Enter(const NodeRef& field, const std::string& text) {
        Click(field);
        Type(text);
    }

    // The newest request, checked for what every login request has in common.
    template <class Message>
    Message LastLogin(int sub) {
        // At least one request must have arrived, because back() on an empty list is undefined.
        const LoginServer::Request request = mServer.Requests().back();
        EXPECT_THAT(request, testing::FieldsAre(0, 1, testing::_, 100, sub, testing::_));
        const auto message = request.As<Message>();
        ExpectRecent(message.sztimestamp());
        // The signature is the MD5 of the time stamp followed directly by the salt, so it is
        // computed again from the stamp in the message. It must not appear in the log.
        EXPECT_EQ(message.szsign(), Ciphers::MD5Encrypt32(message.sztimestamp() + "pepper"));
        EXPECT_EQ(message.sip(), kPublicAddress);
        EXPECT_FALSE(mLog.Has(message.szsign()));
        return message;
    }
    void ExpectRecent(const std::string& timeStamp) const {
        // The stamp must lie between the building of the fixture and now. Both ends are inclusive,
        // since a request can fall into the same tick, and stoll throws if the stamp is no number.
        EXPECT_GE(std::stoll(timeStamp), mStartedAt);
        EXPECT_LE(std::stoll(timeStamp), EpochClock::GetTimeStamp());
    }

private:
    // Initialised before the constructor's body runs, and so earlier than the stamp of any request
    // that a test makes.
    const int64_t mStartedAt = EpochClock::GetTimeStamp();
    const NodeRef mSpinner = Register<ChrysanthemumUIView, ChrysanthemumMediator>(
        "Templates/DisuseTenplates/ChrysanthemumView", mScreens->Canvas4());
};
