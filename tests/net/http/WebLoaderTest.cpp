#include <atomic>

#include <nlohmann/json.hpp>

#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "kernel/DarvekFacade.h"
#include "kernel/DarvekMediator.h"
#include "net/crypto/Ciphers.h"
#include "net/http/HttpTool.h"
#include "net/http/SMSVerificationMgr.h"
#include "net/http/WWWLoaderHelper.h"
#include "support/EngineTest.h"
#include "support/OpensslCommand.h"
#include "support/WebServer.h"
#include "util/LogMgr.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;
using testing::IsEmpty;
using Loader = WWWLoaderHelper;

namespace {

class WebLoaderTest : public EngineTest {
protected:
    WebLoaderTest() { SimpleRoutineMgr::Ins().SetBehaviour(Node::Create("Host")->Add<Component>()); }

    std::string Next() {
        EXPECT_TRUE(AwaitWorkers([&] { return !mHeard.empty(); }));
        return std::exchange(mHeard, {});
    }
    // Lets game time pass too, for what polls.
    bool AwaitPolls(const std::function<bool()>& condition) {
        return AwaitWorkers([&] { return Step(), condition(); });
    }

    WebServer mServer;
    std::string mHeard;
    const std::function<void(std::string)> mHear = [this](const std::string& text) { mHeard += text; };
    const std::function<void()> mFail = [this] { mHeard += "failed"; };
};

TEST_F(WebLoaderTest, AGetDeliversTheTextOrWarnsAndOnlyDownLoadReadsLocalFiles) {
    const std::string secret = mFolder / "a secret";
    WriteFile(secret, "local");
    const auto redirect = [&](const std::string& path, const std::string& to) {
        mServer.Handle(path, [to](const auto&, auto& response) { response.set_redirect(to); });
    };
    mServer.Serve("/text", "\xEF\xBB\xBFremote");
    redirect("/moved", "/text");
    redirect("/loop", "/loop");
    redirect("/local", "file:///etc/passwd");

    Loader::GetEnumerator(mServer.Url("/moved"), mHear, mFail);
    EXPECT_EQ(Next(), "remote");
    for (const std::string& url : {mServer.Url("/absent"), mServer.Url("/loop"), mServer.Url("/local"),
                                   WebServer::DeadUrl(), std::string("file:///etc/passwd"), std::string()}) {
        Loader::GetEnumerator(url, mHear, mFail);
        EXPECT_EQ(Next(), "failed") << url;
        EXPECT_EQ(mLog.Take(url + "   HTTP 服务器连接失败:"), 1);
    }

    const std::pair<std::string, std::string> kDownloads[] = {{secret, "local"},
                                                              {"file://" + secret, "local"},
                                                              {secret + "!", "failed"},
                                                              {mServer.Url("/text"), "remote"},
                                                              {mServer.Url("/local"), "failed"}};
    for (const auto& [path, outcome] : kDownloads) {
        Loader::DownLoad("", nullptr, mFail);
        Loader::DownLoad(
            path, [&](const WebRequest& request) { mHear(request.Text()); }, mFail);
        EXPECT_EQ(Next(), outcome) << path;
    }
}

TEST_F(WebLoaderTest, APolledDownloadReportsProgressAndEndsOnce) {
    mServer.Stall("/pack", "0123456789");
    float progress = -1;
    const auto watch = [&](const WebRequest& request) {
        progress = request.Progress();
        if (request.IsDone()) mHear(request.Failed() ? "failed" : request.Bytes());
    };

    Loader::RepeateCallBackDownLoad(mServer.Url("/pack"), 0.05f, watch, 1);
    EXPECT_NE(progress, -1);
    ASSERT_TRUE(AwaitPolls([&] { return !mHeard.empty(); }));
    EXPECT_EQ(Next(), "failed");
    EXPECT_EQ(mLog.Take("Timeout"), 1);

    progress = -1;
    const RoutineHandle routine = Loader::RepeateCallBackDownLoad(mServer.Url("/pack"), 0.05f, watch);
    ASSERT_TRUE(AwaitPolls([&] { return progress == 0.5f; }));
    mServer.Release();
    ASSERT_TRUE(AwaitPolls([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(Next(), "0123456789");
    EXPECT_EQ(progress, 1);
}

TEST_F(WebLoaderTest, AbortingOrShuttingDownEndsAStalledTransfer) {
    mServer.Stall("/");
    const auto aborted = WebRequest::Send({mServer.Url("/")});
    // The job holds the completion, and the completion this, for as long as the transfer runs.
    const auto held = std::make_shared<int>();
    WebRequest::Send({mServer.Url("/")}, [held](const WebRequest&) { ADD_FAILURE(); });
    ASSERT_TRUE(AwaitWorkers([&] { return mServer.Requests().size() == 2; }));

    aborted->Abort();
    EXPECT_TRUE(AwaitWorkers([&] { return aborted->Failed(); }));
    RestartEngine();
    EXPECT_TRUE(AwaitWorkers([&] { return held.use_count() == 1; }));
}

TEST_F(WebLoaderTest, AFileIsReplacedOnlyByAWholeBody) {
    mServer.Stall("/cut", "new bytes", true);
    mServer.Release();
    mServer.Serve("/whole", "new bytes");
    const auto download = [&](const std::string& path, const std::filesystem::path& file) {
        float last = 0;
        HttpTool::DowndLoadProgress(mServer.Url(path), file, [&](float share) { last = share; });
        EXPECT_TRUE(AwaitPolls([&] { return std::abs(last) == 1; }));
        return last;
    };
    const auto file = mFolder / "file";
    WriteFile(file, "old");

    EXPECT_EQ(download("/cut", file), -1);
    EXPECT_EQ(download("/absent", file), -1);
    EXPECT_EQ(download("/whole", file / "unwritable"), -1);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(download("/whole", file), 1);
    EXPECT_EQ(ReadFile(file), "new bytes");
}

// What may have replaced the file since must stay.
TEST_F(WebLoaderTest, ASaveStoppedAsItsLastBytesArriveLeavesTheFile) {
    mServer.Stall("/file", "new bytes");
    const auto file = mFolder / "file";
    WriteFile(file, "old");
    std::atomic<size_t> heard = 0;
    std::atomic<WebRequest*> stopping = nullptr;
    const auto request = WebRequest::Save({mServer.Url("/file")}, file, {}, [&](std::string_view piece) {
        if ((heard += piece.size()) == 9) stopping.load()->Abort();
    });
    stopping = request.get();
    ASSERT_TRUE(AwaitWorkers([&] { return heard == 4; }));
    mServer.Release();
    ASSERT_TRUE(AwaitWorkers([&] { return request->IsDone(); }));
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(WebLoaderTest, PicturesAreCachedUntilDroppedOrFetchedAgain) {
    mServer.Serve("/head", Bitmap(3, 2).EncodePng());
    mServer.Serve("/text", "no picture");
    const auto fetch = [&](bool again) {
        std::shared_ptr<Sprite> sprite;
        Loader::DownLoadImgNew(mServer.Url("/head"), again, [&](auto made) { sprite = made; });
        EXPECT_TRUE(AwaitWorkers([&] { return sprite != nullptr; }));
        return sprite;
    };

    const auto first = fetch(false);
    EXPECT_EQ(first->Size(), Vec2(3, 2));
    EXPECT_EQ(fetch(false), first);
    EXPECT_NE(fetch(true), first);
    EXPECT_EQ(mServer.Requests().size(), 2u);
    Loader::RemoveUrlDic("All");
    EXPECT_THAT(Loader::urlDownLoadDic(), IsEmpty());

    Loader::DownLoadTexture(
        mServer.Url("/text"), [&](auto) { mHear("a texture"); }, mFail);
    EXPECT_EQ(Next(), "failed");
}

TEST_F(WebLoaderTest, AFetchIntoMemoryFailsOnceItsReplyOutgrowsWhatItCarries) {
    // Far more than any of these replies needs, in pieces, as a hostile server may send it.
    mServer.Handle("/flood", [](const auto&, httplib::Response& response) {
        constexpr size_t kPiece = 64 << 10, kPieces = 1024;
        response.set_content_provider(
            kPiece * kPieces, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
                static const std::string piece(kPiece, '1');
                return offset < kPiece * kPieces && sink.write(piece.data(), kPiece);
            });
    });
    const OpensslCommand openssl;
    AppBaseDataVO::Ins().SPublicKey = openssl.MakeRsaKey();
    const std::string url = mServer.Url("/flood");
    const auto reply = [&](const auto&) { mHear("a reply"); };
    // Those that take no failure callback only log.
    const struct {
        const char* kind;
        std::function<void()> fetch;
        std::string heard;
    } kFetches[] = {
        {"text", [&] { Loader::GetEnumerator(url, reply, mFail); }, "failed"},
        {"file", [&] { Loader::DownLoad(url, reply, mFail); }, "failed"},
        {"texture", [&] { Loader::DownLoadTexture(url, reply, mFail); }, "failed"},
        {"cached picture", [&] { Loader::DownLoadImgNew(url, false, reply); }, ""},
        {"picture", [&] { Loader::DownLoadUrl(url, reply); }, ""},
        {"form", [&] { Loader::PostEnumerator<std::string>(url, {}, reply, mFail); }, "failed"},
    };
    for (const auto& [kind, fetch, heard] : kFetches) {
        fetch();
        EXPECT_TRUE(AwaitWorkers([&] { return mLog.Has("The body is longer than") || !mHeard.empty(); }))
            << kind;
        EXPECT_EQ(mLog.Take("The body is longer than"), 1) << kind;
        EXPECT_EQ(std::exchange(mHeard, {}), heard) << kind;
    }
    EXPECT_THAT(Loader::urlDownLoadDic(), IsEmpty());
}

TEST_F(WebLoaderTest, TheInterfaceServerGetsAnRsaFormAndAnswersInDes) {
    struct Toasts : DarvekMediator {
        void OnLocalRegister() override {
            RegNotifyHandler("SHOW_TIPS_VIEW",
                             {this, [this](const Body* body) { hear("toast " + body->Value.Text()); }});
        }
        std::function<void(std::string)> hear;
    };
    const auto toasts = std::make_shared<Toasts>();
    toasts->hear = mHear;
    DarvekFacade::Ins().RegisterMediator(toasts);
    const OpensslCommand openssl;
    AppBaseDataVO::Ins().SPublicKey = openssl.MakeRsaKey();
    AppBaseDataVO::Ins().SPassWords = "k3y-Test";
    const std::string url = mServer.Url("/code");
    const auto post = [&](const std::string& reply, const std::string& value = "1&b=2") {
        mServer.Serve("/code", Ciphers::DESEncrypt(reply, "k3y-Test"));
        Loader::PostEnumerator<std::string>(url, WebForm().AddField("a", value).AddField("c", ""), mHear,
                                            mFail);
    };

    post(R"({"ret_code":0,"ret_data":"好"})");
    EXPECT_EQ(Next(), "好");
    const auto request = mServer.Requests().at(0);
    EXPECT_EQ(request.Header("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(openssl.DecipherRsa(request.body), "a=1%26b%3D2&c=");

    post(R"({"ret_code":1,"ret_message":"太频繁"})", std::string(112, 'x'));
    EXPECT_EQ(Next(), "toast 太频繁");
    EXPECT_THROW(post("", std::string(113, 'x')), CipherError);

    // A reply that cannot be read is named in the log, not quoted: it may hold the player's data.
    for (const std::string reply :
         {"{", R"({"ret_code":0,"ret_data":["13800138000"]})", "phone 13800138000"}) {
        post(reply);
        EXPECT_TRUE(AwaitWorkers([&] { return mLog.Take(url) == 1; }));
        EXPECT_FALSE(mLog.Has("13800138000")) << reply;
        EXPECT_EQ(mLog.Take("sJson :" + LogMgr::Masked(reply)), 1) << reply;
    }
    Loader::PostEnumerator<std::string>(WebServer::DeadUrl(), {}, mHear, mFail);
    EXPECT_EQ(Next(), "failed");
}

TEST_F(WebLoaderTest, AnSmsCannotAddFieldsAndItsKeyStaysOutOfTheLog) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const auto send = [&](const std::string& reply, const std::string& code = "1234") {
        mServer.Serve("/v2/sms/single_send", reply);
        SMSVerificationMgr::Ins().SendSmsVerification("1&apikey=x", code,
                                                      [&](bool sent) { mHear(sent ? "yes" : "no"); });
        return std::exchange(mHeard, {});
    };
    EXPECT_THROW(send("{}"), std::runtime_error);

    Settings::Ins().sms = {mServer.Url("/"), key};
    EXPECT_EQ(send(R"({"code":1})"), "yes");
    EXPECT_EQ(send(R"({"code":"1"})", "{9}"), "yes");
    EXPECT_EQ(send(R"({"code":0,"detail":"bad key )" + key + "\"}"), "no");
    EXPECT_EQ(send("{}") + send("\"" + key), "");
    EXPECT_THROW(send(std::string(1 << 20, ' ')), std::runtime_error);
    EXPECT_TRUE(mLog.Has("bad key"));
    EXPECT_FALSE(mLog.Has(key));

    httplib::Params form;
    httplib::detail::parse_query_text(mServer.Requests().at(1).body, form);
    EXPECT_EQ(form, (httplib::Params{{"apikey", key},
                                     {"mobile", "1&apikey=x"},
                                     {"content", "【洛屿科技】尊敬的用户，您的验证码是：{9}，请勿泄露！"}}));
}

}  // namespace
