/*
 * Downloads a picture from a local server and checks that failures are tried again while a decoded
 * picture is kept for its group.
 */
#include "resources/DepthResMgr.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

using PictureDownload = EngineTest;

TEST_F(PictureDownload, OnlyAPictureThatArrivedIsKept) {
    SimpleRoutineMgr::Ins().SetBehaviour(TestCanvas()->Add<Component>());
    WebServer server;
    const auto load = [&](const std::string& url) {
        // The optional tells "no answer yet" apart from an answer of nothing.
        std::optional<std::shared_ptr<Sprite>> answer;
        DepthResMgr::Ins().LoadPicture("faces", url, [&](auto sprite) { answer = sprite; });
        EXPECT_TRUE(AwaitWorkers([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    };
    const std::string url = server.Url("/face");

    EXPECT_FALSE(load(""));
    EXPECT_FALSE(load(url));
    server.Serve("/face", "no picture");
    EXPECT_FALSE(load(url));

    server.Serve("/face", Bitmap(3, 2).EncodePng());
    const auto face = load(url);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Size(), Vec2(3, 2));
    EXPECT_EQ(load(url), face);
    // The unserved path, the undecodable body and the picture make three requests; the empty
    // address and the repeated load send none.
    EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
