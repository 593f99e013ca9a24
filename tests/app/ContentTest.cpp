// Content packs and the hot update inside the running game.
#include <chrono>
#include <thread>

#include "app/GlobalUIMgrBehaviour.h"
#include "app/Launch.h"
#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Host.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameModel.h"
#include "kernel/DarvekFacade.h"
#include "kernel/DarvekUiViewMediator.h"
#include "kernel/OSUIView.h"
#include "kernel/SceneMgrBehaviour.h"
#include "net/update/UpdateHelper.h"
#include "resources/PathTool.h"
#include "support/EngineTest.h"
#include "support/SmallStore.h"
#include "support/WebServer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands in for the machine: a test can switch the platform midway, and opened addresses are
// recorded instead of launched.
struct Device : Host {
    Platform GetPlatform() const override { return platform; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    Platform platform = Platform::Desktop;
    std::vector<std::string> opened;
};

// Each test drives a started game at version 1.0.3 in pack mode, with its asset and package
// downloads pointed at a local web server. Prompts are answered by clicking the dialog's own
// buttons, and what the updater reports gathers in `mResults`.
class ContentTest : public EngineTest {
protected:
    ContentTest()
        : EngineTest([](EngineOptions& options) {
              options.version = "1.0.3";
              options.host = std::make_shared<Device>();
          }) {
        // Must be on disk before `StartGame`. The address is known here because `mServer` is built
        // before this body runs.
        WriteFile(Engine::Get().GetFolders().settings / "plinkora.toml", fmt::format(R"(
            game.load_mode = "packs"
            update.asset_url = "{0}/"
            update.android_package_url = "{0}/game.apk"
            update.ios_store_url = "store://game")",
                                                                                     mServer.Url()));
        GameModel::Ins().SetPrivacyAgreementDeclared(true);
        StartGame({});
        Step();
    }
    // The updater outlives the test, and the next one in this process must find it idle.
    ~ContentTest() override {
        mUpdater.StopUpdateAssets();
        mUpdater.LoaclVersion = mUpdater.SvrVersion = std::nullopt;
        // The pace is static, and a test that stops at a failed assertion never reaches its own
        // restoring line.
        UpdateHelper::PackagePace = mPackagePace;
        AppBaseDataVO::Ins().VoGameConfig.reset();
    }

    void Check() {
        // The callback holds `this`, so a check must not outlive the fixture; the destructor stops
        // it.
        mUpdater.CheckAsset(
            SvrType::Hall, {}, [this](UpdateResult result) { mResults.push_back(result); }, -1);
    }
    void AnswerPrompt(Platform platform, const std::string& button) {
        mDevice.platform = platform;
        const std::string folder = platform == Platform::Android ? "/Android" : "/IPhone";
        // 1.0.10 is newer than 1.0.3 only when the parts are compared as numbers; as text it would
        // sort first.
        mServer.Serve(folder + "/Config.txt", R"({"Version": "1.0.10"})");
        Check();
        // A failure here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(
            AwaitWorkers([] { return IsShown("检测到版本更新,是否需要更新游戏?(Tips:取消则退出游戏!)"); }));
        // Lets the dialog finish scaling in before the click.
        Wait(1);
        Click(Scene::Get().Find("Btn_List/" + button));
    }
    static bool IsShown(const std::string& words) {
        const auto texts = Scene::Get().Root().GetAllBelow<Text>();
        // The whole text must be equal; a label that merely contains the words does not count.
        return std::any_of(texts.begin(), texts.end(),
                           [&](const auto& text) { return text->GetText() == words; });
    }
    // The size of what is being written beside the package, or -1 when there is nothing. A walk that the
    // download spoils is walked again.
    static int Arriving() {
        for (;;) {
            // Reset for each walk, so a size found in a spoiled walk is not kept.
            int size = -1;
            std::error_code failure;
            std::filesystem::directory_iterator walk(Engine::Get().GetFolders().persistent, failure);
            for (const std::filesystem::directory_iterator end; !failure && walk != end;
                 walk.increment(failure)) {
                const std::string name = walk->path().filename();
                // One that takes its place meanwhile has arrived.
                std::error_code gone;
                const auto bytes = walk->file_size(gone);
                // Only the two ends of the name are matched, as the part between them varies, such
                // as the 7 in `tarnelo.apk.7`.
                if (name.starts_with("tarnelo.apk.") && name.ends_with(kPartialSuffix) && !gone)
                    size = int(bytes);
            }
            // A missing folder means that nothing is arriving. Treated as a spoiled walk, it would
            // keep this loop going.
            if (!failure || failure == std::errc::no_such_file_or_directory) return size;
        }
    }

    WebServer mServer;
    // The cast holds because the base class, built first, was given a `Device` as its host.
    Device& mDevice = static_cast<Device&>(Host::Get());
    UpdateHelper& mUpdater = UpdateHelper::Ins();
    std::vector<UpdateResult> mResults;
    const WebPace mPackagePace = UpdateHelper::PackagePace;
};

struct StallView : OSUIView {
    using OSUIView::OSUIView;
};

struct StallMediator : DarvekUiViewMediator<StallView> {
    StallMediator(Ref<UIView> view, Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator("Stall", view, uiMgr, "show", "hide") {}
};

TEST_F(ContentTest, AScreenIsBuiltFromAPack) {
    constexpr int kViewId = 9000;
    // The packs have to lie in the persistent folder before anything is loaded from them.
    WritePacks(BuildPacks(SmallStore(), "1.0.3"), PathTool::GetPersistentDataPath());
    const auto manager = Scene::Get().FindComponent<GlobalUIMgrBehaviour>();
    manager->RegMediatorAsyn<StallMediator>(kViewId);
    manager->RegUIViewAsyn<StallView>(kViewId, "Shop/Views/Stall", manager->Canvas3());
    // Registration finishes later, and the mediator's presence in the facade is the sign that it
    // has.
    ASSERT_TRUE(AwaitWorkers([] { return DarvekFacade::Ins().HasMediator("Stall"); }));

    // Registering alone shows no view. The notification does, and within the call, since the next
    // line looks for the node without waiting.
    EXPECT_FALSE(Scene::Get().Find("Canvas3/Stall"));
    DarvekFacade::Ins().SendNotification("show");
    EXPECT_EQ(Scene::Get().Find("Canvas3/Stall/price")->Get<Image>()->GetSprite()->name, "GoldCoin");
}

TEST_F(ContentTest, ASceneChangeStopsTheUpdateAndEntersThePackedScene) {
    WritePacks(BuildPacks(SmallStore(), "1.0.3"), PathTool::GetPersistentDataPath());
    // Read before, as a scene that was visited is.
    Assets::Get().Load<Template>("Scenes/Hall");
    // An unanswered request keeps the first check running, so the second one finds the updater
    // busy and shows the waiting message.
    mServer.Stall("/Windows/Config.txt");
    Check();
    Check();
    EXPECT_TRUE(IsShown("正在更新其他游戏,请稍后..."));

    SceneMgrBehaviour::Ins()->LoadSceneAsync(ScenesOption::Hall);
    // The updater is free as soon as the change is requested, before the new scene has appeared.
    EXPECT_FALSE(mUpdater.IsUse());
    EXPECT_TRUE(WaitUntil([] { return bool(Scene::Get().Find("PackedHall")); }));
    // Neither the stopped check nor the refused one reports a result.
    EXPECT_THAT(mResults, IsEmpty());
}

TEST_F(ContentTest, ANewerApplicationIsDownloadedOnAndroid) {
    mServer.Serve("/game.apk", "package");
    AnswerPrompt(Platform::Android, "Btn_Config");
    // Each poll steps a frame first, then looks for a result.
    ASSERT_TRUE(AwaitWorkers([&] { return Step(), !mResults.empty(); }));
    EXPECT_THAT(mResults, ElementsAre(UpdateResult::PackageDownloaded));
    EXPECT_EQ(ReadFile(Engine::Get().GetFolders().persistent / "tarnelo.apk"), "package");
    // A finished package download does not release the updater.
    EXPECT_TRUE(mUpdater.IsUse());
}

TEST_F(ContentTest, TheNewApplicationGoesToDiskAsItArrivesAndReplacesTheOldOneWhole) {
    const auto package = Engine::Get().GetFolders().persistent / "tarnelo.apk";
    WriteFile(package, "old");
    mServer.Stall("/game.apk", "new package");
    AnswerPrompt(Platform::Android, "Btn_Config");
    // Waits until 5 of the 11 bytes of `new package` are on disk, so the checks below see a
    // download that is truly half done.
    ASSERT_TRUE(AwaitWorkers([&] { return Step(), Arriving() == 5; }));
    EXPECT_EQ(ReadFile(package), "old");
    EXPECT_THAT(mResults, IsEmpty());

    mServer.Release();
    ASSERT_TRUE(AwaitWorkers([&] { return Step(), !mResults.empty(); }));
    EXPECT_THAT(mResults, ElementsAre(UpdateResult::PackageDownloaded));
    EXPECT_EQ(ReadFile(package), "new package");
    // The partial file is gone once the package is in place.
    EXPECT_EQ(Arriving(), -1);
}

// Each failure is told, the old package stays whole, and the player may try again until it comes.
TEST_F(ContentTest, AFailedPackageDownloadIsToldAndCanBeTriedAgain) {
    using namespace std::chrono_literals;
    constexpr auto kFailed = "游戏包下载失败,是否重新下载?(Tips:取消则退出游戏!)";
    const auto package = Engine::Get().GetFolders().persistent / "tarnelo.apk";
    // Short limits keep the test quick, and each is met separately: a stalled body sends nothing
    // for 2 s, while a trickling one sends at most about 40 bytes in 4 s, far below 1000, without
    // ever falling silent that long.
    UpdateHelper::PackagePace = {.quiet = 2s, .bytes = 1000, .window = 4s};
    // Announces `size` bytes and sends the first `sent` of them, at one every tenth of a second with
    // `slowly`.
    const auto send = [&](uint64_t size, uint64_t sent, bool slowly = false) {
        // Size, count and speed are captured by value because the handler runs after `send` has
        // returned.
        mServer.Handle("/game.apk", [=](const auto&, httplib::Response& response) {
            response.set_content_provider(size, "application/octet-stream",
                                          [=](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (slowly) std::this_thread::sleep_for(100ms);
                                              // One byte goes out per call. Returning false at
                                              // `sent` breaks off a body that was announced as
                                              // longer.
                                              return offset < sent && sink.write("x", 1);
                                          });
        });
    };
    // `failure` only labels the messages of failed checks; `logged` is the text that the log must
    // contain.
    struct Case {
        const char* failure;
        std::function<void()> serve;
        const char* logged;
    };
    // The order matters. The first case relies on nothing being served yet, and the last one
    // replaces the old package with a folder, which would spoil the comparison for any case after
    // it.
    const Case kCases[] = {
        {"absent", [] {}, "Android包下载失败: HTTP status 404"},
        {"cut", [&] { send(100, 50); }, "Android包下载失败: "},
        {"stalled", [&] { mServer.Stall("/game.apk", std::string(100, 'x')); },
         "Android包下载失败: No byte came for 2000 ms"},
        {"trickling", [&] { send(1000, 1000, true); },
         "Android包下载失败: Fewer than 1000 bytes came in 4000 ms"},
        {"too long", [&] { send(UpdateHelper::kLargestPackage + 1, 10); },
         "Android包下载失败: The body is longer than 1073741824 bytes"},
        {"unwritable",
         [&] {
             send(10, 10);
             std::filesystem::remove(package);
             // A folder with a file in it now holds the package's name, so even a complete
             // download cannot take its place.
             WriteFile(package / "in the way", "");
         },
         "cannot write"},
    };
    WriteFile(package, "old");
    bool asked = false;
    for (const auto& [failure, serve, logged] : kCases) {
        serve();
        // The first case enters through the update prompt. Each later one presses the same button
        // in the failure dialog that the previous case left open, which is the retry under test.
        if (std::exchange(asked, true)) {
            Click(Scene::Get().Find("Btn_List/Btn_Config"));
        } else {
            AnswerPrompt(Platform::Android, "Btn_Config");
        }
        ASSERT_TRUE(AwaitWorkers([&] { return Step(), mLog.Has(logged); })) << failure;
        // Past the dialog's scaling, in or out.
        Wait(1);
        EXPECT_TRUE(IsShown(kFailed)) << failure;
        // One failure is logged once, not once per frame or per attempt to read.
        EXPECT_EQ(mLog.Take(logged), 1) << failure;
        // Skipped for the unwritable case, where the package is a folder.
        if (std::filesystem::is_regular_file(package)) {
            EXPECT_EQ(ReadFile(package), "old") << failure;
        }
        EXPECT_EQ(Arriving(), -1) << failure;
        EXPECT_THAT(mResults, IsEmpty()) << failure;
    }

    // Plain `remove` would refuse the folder, as it is not empty.
    std::filesystem::remove_all(package);
    // The last attempt runs under the normal limits again.
    UpdateHelper::PackagePace = mPackagePace;
    mServer.Serve("/game.apk", "package");
    Click(Scene::Get().Find("Btn_List/Btn_Config"));
    ASSERT_TRUE(AwaitWorkers([&] { return Step(), !mResults.empty(); }));
    EXPECT_THAT(mResults, ElementsAre(UpdateResult::PackageDownloaded));
    EXPECT_EQ(ReadFile(package), "package");
}

TEST_F(ContentTest, RefusingToTryAFailedPackageAgainQuits) {
    // Nothing is served at `/game.apk`, so accepting the update leads straight to a failed
    // download.
    AnswerPrompt(Platform::Android, "Btn_Config");
    ASSERT_TRUE(
        AwaitWorkers([&] { return Step(), IsShown("游戏包下载失败,是否重新下载?(Tips:取消则退出游戏!)"); }));
    mLog.Take("HTTP status 404");
    Wait(1);
    Click(Scene::Get().Find("Btn_List/Btn_Cancel"));
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
    // Quitting is not reported as an update result.
    EXPECT_THAT(mResults, IsEmpty());
}

TEST_F(ContentTest, OnIPhoneThePromptOpensTheStoreAndRefusingItQuits) {
    AnswerPrompt(Platform::IPhone, "Btn_Config");
    // Frees the updater, so that the next check starts afresh instead of being turned away as
    // busy.
    mUpdater.StopUpdateAssets();
    // The address in the delivered game configuration takes precedence over the one in the
    // settings, which served the first prompt.
    AppBaseDataVO::Ins().VoGameConfig.emplace().gameConfig.SzIosDownUrl = "store://delivered";
    AnswerPrompt(Platform::IPhone, "Btn_Config");
    EXPECT_THAT(mDevice.opened, ElementsAre("store://game", "store://delivered"));
    // Going to the store leaves the game running; only the refusal below asks it to quit.
    EXPECT_FALSE(Engine::Get().IsQuitRequested());

    mUpdater.StopUpdateAssets();
    AnswerPrompt(Platform::IPhone, "Btn_Cancel");
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
    EXPECT_THAT(mResults, IsEmpty());
}

using StartAfterAKillTest = EngineTest;

// The kill came while the downloaded files stood aside for the new ones, where folders cannot be swapped.
TEST_F(StartAfterAKillTest, TheFilesThatACutUpdateSetAsideAreBack) {
    const std::string live = PathTool::GetPersistentDataPath();
    // The live folder itself is not created, which is the state between setting the old files
    // aside and moving the new ones in.
    WriteFile(live + kAsideSuffix + "/shop/icons.ab", "old");
    WriteFile(live + ".next/shop/icons.ab", "new");
    GameModel::Ins().SetPrivacyAgreementDeclared(true);
    StartGame({});
    // The old files win although new ones lie ready beside them.
    EXPECT_EQ(ReadFile(live + "/shop/icons.ab"), "old");
}

// The kill came while the package was on its way, in a process that numbered its partial files its own way.
TEST_F(StartAfterAKillTest, WhatADownloadOfThePackageLeftIsGone) {
    const auto folder = Engine::Get().GetFolders().persistent;
    WriteFile(folder / "tarnelo.apk", "old");
    WriteFile(folder / ("tarnelo.apk.7" + std::string(kPartialSuffix)), "half of the new");
    GameModel::Ins().SetPrivacyAgreementDeclared(true);
    StartGame({});
    // The cleanup must spare the package itself, whose name begins like that of the partial file.
    EXPECT_EQ(ReadFile(folder / "tarnelo.apk"), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / ("tarnelo.apk.7" + std::string(kPartialSuffix))));
}

}  // namespace
