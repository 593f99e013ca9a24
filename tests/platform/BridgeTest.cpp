/*
 * Drives SdkMgr from both ends: tests call it and compare the calls that the host recorded, or
 * send host messages and watch the answers, toasts, stored values and log that follow. Requests
 * and replies are separate steps, so a callback handed over in one call is answered by a later
 * message, and several tests depend on that order. Picture loading finishes on worker threads and
 * has to be awaited. The last test uses the IOSSdk and DefaultSdk classes directly and expects the
 * host to stay untouched.
 */
#include "config/AppBaseDataVO.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Texture.h"
#include "kernel/EventSystemMgr.h"
#include "platform/BridgeFixture.h"
#include "platform/bridge/DefaultSdk.h"
#include "platform/bridge/IOSSdk.h"
#include "platform/bridge/ThirlPartWeiXinDate.h"

using namespace engine;

namespace {

class BridgeTest : public BridgeFixture {
protected:
    BridgeTest() {
        // Collects what is announced, so that a test can tell an announced answer from one that
        // was only stored.
        EventSystemMgr::Ins().RegisterEvent("RES_WX_LOGIN",
                                            {mScreens.Get(), [this](const Body& body) {
                                                 mUsers.push_back(body.ValueObj<ThirlPartWeiXinDate>());
                                             }});
    }

    // An empty name gives the folder itself with a trailing slash, because joining a path with an
    // empty one appends the separator.
    std::string InGallery(const std::string& name) const {
        return mHost.SharedStorage() / "DCIM/Screenshots/Tarnelo" / name;
    }

    std::vector<ThirlPartWeiXinDate> mUsers;
};

TEST_F(BridgeTest, CallsTheHostByItsMethodsNames) {
    // The keys are the host's own method names, which can differ from those of SdkMgr:
    // GetWIFIStrength asks getWifiStrength, and GetUUID asks GetUniquePsuedoID.
    mHost.answers = {{"getBatteryElectric", 80},
                     {"getWifiStrength", 2},
                     {"GetTextFromClipboard", "copied"},
                     {"GetUniquePsuedoID", "device"},
                     {"CheckLiuHaibing", true}};
    EXPECT_EQ(mSdk.GetBatteryElectric(), 80);
    EXPECT_EQ(mSdk.GetWIFIStrength(), 2);
    EXPECT_EQ(mSdk.GetTextFromClipboard(), "copied");
    EXPECT_EQ(mSdk.GetUUID(), "device");
    EXPECT_TRUE(mSdk.CheckLiuHaibing());

    // Starts a fresh record, so that the comparison below covers just the six calls that follow.
    mHost.calls.clear();
    mSdk.Login();
    mSdk.CopyClipBoard("a");
    mSdk.OpenPhotoAlbum({});
    mSdk.GetAMapPosition({});
    mSdk.ToastMsg("b");
    mSdk.InstallApk("c");
    // Text arguments are recorded in quotes. The callbacks of OpenPhotoAlbum and GetAMapPosition
    // do not appear, since they stay on this side of the bridge.
    EXPECT_EQ(mHost.calls, (Lines{"VXLogin()", R"(CopyClipBoard("a"))", "OpenGallery()", "GetAMapPosition()",
                                  R"(ToastMsg("b"))", R"(InstallApk("c"))"}));

    for (const auto& [reachability, type] : {std::pair{Reachability::None, 0},
                                             {Reachability::LocalNetwork, 1},
                                             {Reachability::CarrierData, 2}}) {
        mHost.reachability = reachability;
        EXPECT_EQ(static_cast<int>(mSdk.GetNetworkInfo()), type);
    }
}

TEST_F(BridgeTest, MessagesFromTheHostReachTheirRequests) {
    // Replies that nobody asked for must do no harm. They are not kept for later either, as the
    // position request below hears only the two answers sent after it.
    FromHost("OnGetAMapPosition", "before any request");
    FromHost("OnGetUUID", "before any request");
    mSdk.GetAMapPosition(NoteAnswer());
    FromHost("OnGetAMapPosition", "广东省深圳市市中心");
    FromHost("OnGetAMapPosition", std::nullopt);
    // Each 省 and 市 is dropped, including both of the doubled 市, which leaves 广东深圳中心. One request
    // hears both messages, and the one without an argument arrives as an empty string.
    EXPECT_EQ(mAnswers, (Lines{"广东深圳中心", ""}));
    EXPECT_EQ(mLog.Take("返回的路径为空"), 1);

    FromHost("ShowTip", "Hello");
    EXPECT_EQ(Toasts(), Lines{"Hello"});
    FromHost("Unheard", "");
    EXPECT_EQ(mLog.Take("host's message Unheard"), 1);
}

TEST_F(BridgeTest, ASaveWaitsForThePermissionAndNeverReplacesAPicture) {
    // A permission granted while no save is waiting must not start one.
    FromHost("OnWriteExternalStorage", "true");
    EXPECT_EQ(mHost.calls, Lines());

    // Without the permission the save is not lost: the user sees a toast and the picture waits. A
    // refusal from the host leaves it waiting, and only "true" writes it and answers with its
    // path.
    mSdk.SavePhotoToLocal("first", NoteAnswer());
    EXPECT_EQ(Toasts(), Lines{"您没有开启权限"});
    mHost.answers["RequestWritePermission"] = true;
    FromHost("OnWriteExternalStorage", "false");
    EXPECT_EQ(mAnswers, Lines());

    FromHost("OnWriteExternalStorage", "true");
    mSdk.SavePhotoToLocal("second", NoteAnswer());
    // Both saves fall into the same second of the test's clock, so the second picture gets " (2)"
    // instead of overwriting the first. The assertion stops the test here if an answer is absent,
    // because the lines below index into the list.
    ASSERT_EQ(mAnswers, (Lines{InGallery("26-01-02 03-04-05.png"), InGallery("26-01-02 03-04-05 (2).png")}));
    EXPECT_EQ(ReadFile(mAnswers[0]), "first");
    EXPECT_EQ(ReadFile(mAnswers[1]), "second");
    EXPECT_EQ(mHost.calls.back(), "RefreshPhoto(\"" + mAnswers[1] + "\")");
}

TEST_F(BridgeTest, ASaveThatFailsAnswersWithNoPath) {
    mHost.answers["RequestWritePermission"] = true;
    // Cutting off the trailing slash gives the folder's own path. A plain file there keeps the
    // folder from being created, so the save fails after the permission was given.
    WriteFile(InGallery("").substr(0, InGallery("").size() - 1), "a file where the folder belongs");
    mSdk.SavePhotoToLocal("picture", NoteAnswer());
    EXPECT_EQ(mAnswers, Lines{""});
    // No RefreshPhoto follows, since there is no new picture to announce to the gallery.
    EXPECT_EQ(mHost.calls, Lines{"RequestWritePermission()"});
    EXPECT_EQ(mLog.Take("filesystem error"), 1);
}

TEST_F(BridgeTest, TheChosenPictureIsLoadedAndAnythingElseIsLogged) {
    // The space and the # would be altered or cut off if the path were handled as an unescaped
    // URL.
    const std::string picture = mFolder / "a #1.png", text = mFolder / "text.png";
    WriteFile(picture, Bitmap(3, 2).EncodePng());
    WriteFile(text, "no picture");
    std::vector<Vec2i> sizes;
    mSdk.OpenPhotoAlbum([&](std::shared_ptr<Texture> texture) { sizes.push_back(texture->Size()); });

    FromHost("GetTakeImagePath", std::nullopt);
    EXPECT_FALSE(mLog.Has("回调到这里"));
    FromHost("GetTakeImagePath", text);
    // Files are read and decoded on workers, so each log line is awaited before the next message
    // goes out.
    ASSERT_TRUE(AwaitWorkers([&] { return mLog.Take("Not a picture") > 0; }));
    FromHost("GetTakeImagePath", picture + ".absent");
    ASSERT_TRUE(AwaitWorkers([&] { return mLog.Take("Cannot read") > 0; }));

    // A path that lacks its leading slash still loads. Of the two desktop calls below, the one
    // made before a file is picked adds nothing, so exactly two pictures of 3 by 2 arrive, both
    // through the callback given to mSdk.
    FromHost("GetTakeImagePath", picture.substr(1));
    DefaultSdk().OpenPhotoAlbum();
    mHost.pickedFile = picture;
    DefaultSdk().OpenPhotoAlbum();
    ASSERT_TRUE(AwaitWorkers([&] { return sizes.size() >= 2; }));
    EXPECT_EQ(sizes, std::vector(2, Vec2i(3, 2)));
}

TEST_F(BridgeTest, AWeChatAnswerIsStoredAndAnnounced) {
    // The fields are Openid, Unionid, Sex, Nickname and HeadUrl, parted by bars. The emoji is
    // removed from the nickname before it is stored or announced.
    FromHost("WxLogin", "open|union|1|花花🌸|http://head");
    EXPECT_EQ(Preferences::Get().GetString("ThirlPartWeiXinDate"),
              R"({"Openid":"open","Unionid":"union","Sex":1,"Nickname":"花花","HeadUrl":"http://head"})");
    const AppBaseDataVO& account = AppBaseDataVO::Ins();
    const ThirlPartWeiXinDate first{"open", "union", Sex::Man, "花花", "http://head"};
    EXPECT_EQ(ThirlPartWeiXinDate(account.OpenId, account.Unionid, account.sex, account.Nickname,
                                  account.HeadImgUrl),
              first);

    // Text fields may be empty, but the sex must be a number: 0 is WoMan and 1 is Man.
    FromHost("WxLogin", "open||0||");
    EXPECT_EQ(mUsers, (std::vector{first, {"open", "", Sex::WoMan, "", ""}}));
}

TEST_F(BridgeTest, AMalformedWeChatAnswerChangesNothing) {
    // In turn: a field too few, a field too many after the last bar, a sex that is no number, an
    // empty sex, and a nickname that is broken UTF-8. Each one brings a toast and leaves account,
    // preferences and listeners alone.
    for (const char* answer : {"a|b|1|d", "a|b|1|d|e|", "a|b|male|d|e", "a|b||d|e", "a|b|1|\xC3|e"})
        FromHost("WxLogin", answer);
    EXPECT_EQ(Toasts(), Lines(5, "从微信获取的参数有误!"));
    EXPECT_EQ(AppBaseDataVO::Ins().OpenId + AppBaseDataVO::Ins().Unionid, "");
    EXPECT_FALSE(Preferences::Get().Find("ThirlPartWeiXinDate"));
    EXPECT_TRUE(mUsers.empty());
}

TEST_F(BridgeTest, TheLogTellsOfAWeChatAnswerAReceiptAndAPlaceButHoldsNone) {
    const std::string answer = "oQ7x-open-5521|union-7731|1|花花|http://head/77",
                      receipt = "MIIT-receipt-0042";
    FromHost("WxLogin", answer);
    FromHost("AppleBuySucced", receipt);
    mSdk.GetAMapPosition(NoteAnswer());
    FromHost("OnGetAMapPosition", "广东省深圳市南山区科技园");
    for (const char* secret : {"open-5521", "union-7731", "花花", "head/77", "receipt-0042", "深圳"})
        EXPECT_FALSE(mLog.Has(secret)) << secret;

    const std::string masked = fmt::format("oQ7x*** ({} bytes)", answer.size());
    EXPECT_EQ(mLog.Take("微信回调回来的数据：" + masked), 1);
    EXPECT_EQ(mLog.Take("回调回来的数据：" + masked), 1);
    EXPECT_EQ(mLog.Take("苹果内购成功支付回调:MIIT*** (17 bytes)"), 1);
    // The mask keeps whole characters from the first four bytes: 广 takes three, and a second
    // character would end at six. The 30 bytes are the ten characters that remain of twelve once 省
    // and 市 are dropped.
    EXPECT_EQ(mLog.Take("高德地图获取位置：广*** (30 bytes)"), 1);
}

TEST_F(BridgeTest, TheSubstitutesCallNoHostMethod) {
    IOSSdk phone;
    phone.SavePhotoToLocal("first");
    // Saved within the same second as the first picture, which must survive it, as the next line
    // checks.
    phone.SavePhotoToLocal("second");
    EXPECT_EQ(ReadFile(mFolder / "26-01-02 03-04-05.png"), "first");
    EXPECT_THROW(phone.InstallApk("a"), std::logic_error);

    DefaultSdk desktop;
    desktop.CopyClipBoard("text");
    EXPECT_EQ(desktop.GetTextFromClipboard(), "text");
    EXPECT_THROW(desktop.InstallApk("a"), std::logic_error);
    EXPECT_EQ(mHost.calls, Lines());
}

}  // namespace
