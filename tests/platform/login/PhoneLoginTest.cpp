/*
 * Takes the phone login pop-up from asking for an SMS code to the login request, with its
 * countdown and its refusals. Two servers take part: the interface server receives the encrypted
 * form that asks for a code, and the login server receives the final request. The pop-up is
 * registered and opened before each test body runs, while the interface server's address and keys
 * are set only by the tests that need them. Work on other threads is awaited with AwaitWorkers,
 * and the countdown is moved on by game time.
 */
#include "engine/io/Host.h"
#include "engine/ui/Image.h"
#include "platform/login/LoginFixture.h"
#include "platform/login/PhoneLoginUIMediator.h"
#include "support/OpensslCommand.h"
#include "support/WebServer.h"

using namespace engine;
using ::Platform::Login::MobileLoginReq2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kNumber = "13800138000";
constexpr auto kWrongNumber = "请输入正确的手机号!";
constexpr auto kNoCode = "验证码发送异常,请稍后再次尝试!";

class PhoneLoginTest : public LoginFixture {
protected:
    // Members are initialised before this body runs, so the view is already registered when the
    // event opens it.
    PhoneLoginTest() { Open("SHOW_LG_PhoneLoginUI_VIEW"); }

    // Gives the client what it needs to ask for a code: an address, a key for the signature, a
    // public key for the form and a password for the answer. The reply is encrypted with that same
    // password, and mOpenssl can decipher what was encrypted with the key it made.
    void UseInterfaceServer() {
        AppBaseDataVO& data = AppBaseDataVO::Ins();
        data.VoGameConfig = {{.SzInterfaceUrl = mInterface.Url("/api/")}};
        data.SKey = "app-key";
        data.SPublicKey = mOpenssl.MakeRsaKey();
        data.SPassWords = "k3y-Test";
        mInterface.Serve("/api/getVerifyCode",
                         Ciphers::DESEncrypt(R"({"ret_code":0,"ret_data":{"sent":1}})", data.SPassWords));
    }

    std::string Countdown() const { return TextAt(mSend, "LeftDownTimer"); }
    // Also checks the look on every call: a disabled button must carry a material and an enabled
    // one must have none.
    static bool IsUsable(const NodeRef& button) {
        const bool usable = button->Get<Button>()->IsInteractable();
        EXPECT_EQ(button->Get<Image>()->GetMaterial() == nullptr, usable)
            << "gray exactly when it is disabled";
        return usable;
    }

    WebServer mInterface;
    OpensslCommand mOpenssl;
    // Must stay above the four nodes below, whose initialisers search this root in order of
    // declaration.
    const NodeRef mRoot =
        Register<PhoneLoginUIView, PhoneLoginUIMediator>(UIViewResConstants::LG_PhoneLoginUI_Path);
    const NodeRef mPhone = mRoot->Find("Bg/phoneInput"), mCode = mRoot->Find("Bg/codeInput");
    const NodeRef mSend = mRoot->Find("Bg/SendCode_btn"), mLogin = mRoot->Find("Bg/PhoneLogin_btn");
};

TEST_F(PhoneLoginTest, RunsFromTheRequestForACodeToTheLoginRequest) {
    UseInterfaceServer();
    // The clipboard text is read as a query string: its channelCode and nPlayerId come back as
    // nchannelcode 12 and ndelicateid 345 in the login request.
    RecordingHost::Get().answers = {{"GetTextFromClipboard", "channelCode=12&nPlayerId=345"},
                                    {"GetUniquePsuedoID", "device-7"}};
    ASSERT_TRUE(Connect());
    Shot("phone-empty");

    Enter(mPhone, kNumber);
    Click(mSend);
    ASSERT_TRUE(AwaitWorkers([&] { return !mInterface.Requests().empty(); }));
    EXPECT_EQ(mInterface.Requests()[0].target, "/api/getVerifyCode");
    const std::string form = mOpenssl.DecipherRsa(mInterface.Requests()[0].body);
    // The form is "time=...&sign=...&phone=...". The signature is the MD5 of the time field
    // followed by "&key=app-key", so the key is used but never sent.
    const std::string time = form.substr(0, form.find('&'));
    const std::string sign = Ciphers::MD5Encrypt32(time + "&key=app-key");
    EXPECT_EQ(form, time + "&sign=" + sign + "&phone=" + kNumber);
    ASSERT_TRUE(time.starts_with("time="));
    ExpectRecent(time.substr(5));

    // The code travels as a number, so its leading zero is lost and 94817 arrives.
    Enter(mCode, "094817");
    Wait(1);
    Shot("phone-filled");
    Click(mLogin);
    ASSERT_TRUE(AwaitRequests(1));
    const auto request = LastLogin<MobileLoginReq2>(1102);
    EXPECT_EQ(request.szmobile(), kNumber);
    EXPECT_EQ(request.ncheckcode(), 94817);
    EXPECT_EQ(request.ndelicateid(), 345);
    EXPECT_EQ(request.nchannelcode(), 12);
    EXPECT_EQ(request.ndevicetype(), 1);
    // The picture is one of eight for the sex in the same request: for sex 1 the name runs from
    // 100001 to 100008.
    EXPECT_THAT(request.szheadurl(),
                testing::MatchesRegex(fmt::format(".*/LocalHead/{}0000[1-8]", request.nsex())));
    EXPECT_EQ(request.szdevicename(), Host::Get().DeviceName());
    EXPECT_EQ(request.suuid(), "device-7");

    Step();
    EXPECT_EQ(SpinnerText(), "请求登录中...");
    EXPECT_THAT(Sent(), IsEmpty());
    // The code is sought with a colon before it, so the same digits inside a longer number do not
    // count.
    for (const std::string secret : {"app-key", ":94817", sign.c_str()})
        EXPECT_FALSE(mLog.Has(secret)) << secret;
}

TEST_F(PhoneLoginTest, TheCountdownHoldsTheSendButtonFor61SecondsAndOutlastsAClose) {
    UseInterfaceServer();
    Enter(mPhone, kNumber);
    Enter(mCode, "123456");
    Click(mSend);
    EXPECT_EQ(Countdown(), "60(s)");
    EXPECT_FALSE(IsUsable(mSend));
    ASSERT_TRUE(AwaitWorkers([&] { return !mInterface.Requests().empty(); }));

    // The pop-up is closed while the countdown runs, which must go on although the view is
    // inactive.
    Click(mRoot->Find("Bg/Close_btn"));
    Wait(9.5);
    EXPECT_FALSE(mRoot->IsActive());
    Open("SHOW_LG_PhoneLoginUI_VIEW");
    // The label reads 60 in the first second, 50 from second 10 and 0 from second 60, and it goes
    // at second 61. Opened at about 10.5, the 50.3 seconds lead to 60.8, still "0(s)", and 0.3
    // more to 61.1, past the end.
    EXPECT_EQ(Countdown(), "50(s)");
    EXPECT_EQ(mPhone->Get<InputField>()->GetText() + mCode->Get<InputField>()->GetText(), "");
    EXPECT_FALSE(IsUsable(mLogin));

    Wait(50.3);
    EXPECT_EQ(Countdown(), "0(s)");
    EXPECT_FALSE(IsUsable(mSend));
    Wait(0.3);
    EXPECT_EQ(Countdown(), "hidden");
    EXPECT_TRUE(IsUsable(mSend));
}

TEST_F(PhoneLoginTest, ACodeThatCannotBeAskedForLeavesTheSendButtonReady) {
    // Waits for the log line, since a failure may come from a worker, then lets two more seconds
    // pass, so that a countdown begun in spite of the failure would be seen.
    const auto expectFailure = [&](const char* logLine) {
        SCOPED_TRACE(logLine);
        Click(mSend);
        EXPECT_TRUE(AwaitWorkers([&] { return mLog.Take(logLine) > 0; }));
        EXPECT_THAT(Sent(), ElementsAre(Toast(kNoCode)));
        Wait(2);
        EXPECT_EQ(Countdown(), "hidden");
        EXPECT_TRUE(IsUsable(mSend));
    };
    Enter(mPhone, kNumber);
    expectFailure("no interface server is configured");

    // There is a server now, from the settings, but no key.
    Settings::Ins().interfaceServer.url = mInterface.Url("/gone/");
    expectFailure("No SMS code was asked for");
    // Without a key the form must not leave the device, not even unencrypted.
    EXPECT_THAT(mInterface.Requests(), IsEmpty());

    // With address and key in place the request goes out, but nothing is served under /gone/, so
    // the failure comes from the server's answer.
    AppBaseDataVO::Ins().SPublicKey = mOpenssl.MakeRsaKey();
    expectFailure("/gone/getVerifyCode");
}

TEST_F(PhoneLoginTest, RefusesAWrongNumberOrCode) {
    EXPECT_FALSE(IsUsable(mLogin));
    Enter(mCode, "123456");
    // The first has only ten digits. The second has eleven but begins with 128. Each is refused
    // once on leaving the field and again on tapping the send button.
    for (const char* number : {"1380013800", "12800138000"}) {
        Enter(mPhone, number);
        EXPECT_THAT(Sent(), ElementsAre(Toast(kWrongNumber)));
        EXPECT_FALSE(IsUsable(mLogin));
        EXPECT_THAT(Tap(mSend), ElementsAre(Toast(kWrongNumber)));
        EXPECT_EQ(Countdown(), "hidden");
    }
    Enter(mPhone, kNumber);
    Enter(mCode, "12345");
    EXPECT_FALSE(IsUsable(mLogin));
    Enter(mCode, "123456");
    EXPECT_TRUE(IsUsable(mLogin));

    // These cannot be typed past the template's field, so the login checks for itself.
    for (const char* code : {"12345", "12345x", "99999999999"}) {
        mCode->Get<InputField>()->SetText(code);
        EXPECT_THAT(Tap(mLogin), ElementsAre(Toast("您输入的手机号或验证码格式有误!"))) << code;
    }
}

TEST_F(PhoneLoginTest, TheCountdownEndsWithThePopUp) {
    UseInterfaceServer();
    Enter(mPhone, kNumber);
    Click(mSend);
    // Destroys all the screens while the countdown is still running.
    mScreens->Destroy();
    // A routine that ran on would fail on its dead label.
    Wait(2);
    EXPECT_FALSE(mRoot);
}

}  // namespace
