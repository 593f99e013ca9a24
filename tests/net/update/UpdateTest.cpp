/*
 * Runs the updater against a local web server and checks the files on the device, the requests
 * made and the result reported. A test offers a list with its files, starts a check, and lets
 * frames and workers run until a result or a log line appears. Downloads gather in a folder beside
 * the live one, which changes only when an update is complete. The updater is a single object
 * shared by the tests, so its lists have to be forgotten wherever a test wants them read anew.
 */
#include "config/Settings.h"
#include "engine/Time.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "net/update/UpdateHelper.h"
#include "resources/AssetBundleLoader.h"
#include "resources/PathTool.h"
#include "support/EngineTest.h"
#include "support/SmallStore.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Pieces of the updater's log lines, which have to match its wording exactly. Tests follow its
// progress by them, and Take removes the lines that it counts.
constexpr auto kStarted = "开始下载网络资源!  : ";
constexpr auto kStored = "资源下载完成 : ";
constexpr auto kFailed = "Down Load File Is Error: ";
constexpr auto kNoList = "拉取服务器列表清单 失败 ！！！>>>> ";
constexpr auto kWrongDigest = "资源MD5不符 : ";

// Has no behaviour of its own; SimpleRoutineMgr needs a component to run its routines on.
struct RoutineHost : Component {};

class UpdateTest : public EngineTest {
protected:
    // Shares its last number, 3, with the version that Offer gives by default.
    UpdateTest() : EngineTest([](EngineOptions& options) { options.version = "1.0.3"; }) {
        SimpleRoutineMgr::Ins().SetBehaviour(Node::Create("host")->Add<RoutineHost>());
        Settings::Ins().update.assetUrl = mServer.Url();
    }
    // The updater outlives the test, and the next one in this process must find it idle.
    ~UpdateTest() override { ForgetLists(); }

    void Serve(const FileSet& files) {
        for (const auto& [name, bytes] : files) mServer.Serve("/Windows/" + name, bytes);
    }
    // Only the last number counts, so this version asks for no new application.
    void Offer(FileSet files, const std::string& version = "2.0.3") {
        VersionInfo list{version};
        for (const auto& [name, bytes] : files)
            list.Configs.push_back(
                {0, name, ContentDigest(bytes), SvrType::Hall, static_cast<int32_t>(bytes.size())});
        // Added after the loop, so that the list does not name itself.
        files["Config.txt"] = list.ToJson();
        Serve(files);
    }

    // Clears the results but not the progress, which a test clears itself where it matters. With
    // the default of -1 a run isn't timed out, as the test of the growing pauses needs, which
    // lasts more than 15 seconds.
    void Check(float outTimer = -1) {
        mResults.clear();
        mUpdater.CheckAsset(
            SvrType::Hall, [this](float progress) { mProgress.push_back(progress); },
            [this](UpdateResult result) { mResults.push_back(result); }, outTimer);
    }
    // Lets game time pass too, since downloads are polled by it.
    bool RunUntil(const std::function<bool()>& condition) {
        // The comma drops what Step returns, so the condition is looked at after each frame.
        return AwaitWorkers([&] { return Step(), condition(); });
    }
    bool RunUntilLogged(std::string_view text) {
        return RunUntil([&] { return mLog.Take(text) > 0; });
    }
    // Holds only if exactly one result has come by the time that the first is seen.
    bool Ends(UpdateResult result) {
        return RunUntil([&] { return !mResults.empty(); }) && mResults == std::vector{result};
    }
    // As after a restart.
    void ForgetLists() {
        // Stops the run first, so that it can't go on with lists that are cleared under it.
        mUpdater.StopUpdateAssets();
        mUpdater.LoaclVersion = mUpdater.SvrVersion = std::nullopt;
    }

    static fs::path File(const std::string& name) { return PathTool::GetPersistentDataPath() + "/" + name; }
    // Where downloads gather until all have arrived.
    static fs::path Staged(const std::string& name) {
        return PathTool::GetPersistentDataPath() + ".next/" + name;
    }
    // Once the removals that run beside the game are over.
    bool NothingBesideTheFolder() {
        // Names are relative to the live folder, so a file in it has no leading dots, while a
        // staged one reads like "../Android.next/a". A walk that was disturbed counts as not yet,
        // and is made again.
        return AwaitWorkers([&] {
            const auto names = Walk(Engine::Get().GetFolders().persistent);
            return names && std::none_of(names->begin(), names->end(), [](const std::string& name) {
                       return name.starts_with("../Android");
                   });
        });
    }
    // Relative to the folder that the game reads. Walked again while a removal beside the game spoils it.
    static std::set<std::string> FilesOnDevice(
        const fs::path& below = Engine::Get().GetFolders().persistent) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (auto names = Walk(below)) return *names;
        }
        throw std::runtime_error("cannot walk " + below.string());
    }
    // Nothing when something below changed under the walk; empty when there is no such folder.
    static std::optional<std::set<std::string>> Walk(const fs::path& below) {
        std::set<std::string> names;
        std::error_code failure;
        fs::recursive_directory_iterator walk(below, failure);
        if (failure)
            return failure == std::errc::no_such_file_or_directory ? std::optional(names) : std::nullopt;
        for (const fs::recursive_directory_iterator end; walk != end; walk.increment(failure)) {
            if (failure) return std::nullopt;
            // Folders are left out, so an empty one beside the live folder goes unnoticed. The
            // name is worked out from the text of the paths alone, without resolving links.
            if (walk->is_regular_file(failure)) names.insert(walk->path().lexically_relative(File("")));
            if (failure) return std::nullopt;
        }
        // A failed increment sets the iterator to the end, which leaves the loop before its own
        // check. Without this line a walk cut short would pass for a complete one.
        if (failure) return std::nullopt;
        return names;
    }

    // Outlives the destructor's body, so the updater is stopped before its server goes away.
    WebServer mServer;
    UpdateHelper& mUpdater = UpdateHelper::Ins();
    std::vector<float> mProgress;
    std::vector<UpdateResult> mResults;
};

TEST_F(UpdateTest, AChangedSpriteArrivesInItsPackAndNoOtherIsFetched) {
    WritePacks(BuildPacks(SmallStore(10), "1.0.3"), File(""));
    Serve(BuildPacks(SmallStore(20), "1.0.3"));
    Check();
    ASSERT_TRUE(Ends(UpdateResult::Updated));
    // One request for the list and one for the only pack whose content differs.
    ASSERT_EQ(mServer.Requests().size(), 2u);
    EXPECT_EQ(mServer.Requests()[1].target, "/Windows/shop/icons.ab");
    EXPECT_EQ(AssetBundleLoader::Ins().ABLoader<Sprite>("Shop/Icons/GoldCoin")->Size().x, 20);

    // This check is answered from the lists that the updater still holds. Only the one after
    // ForgetLists asks the server again, which brings the requests from 2 to 3.
    Check();
    EXPECT_TRUE(Ends(UpdateResult::UpToDate));
    ForgetLists();
    Check();
    EXPECT_TRUE(Ends(UpdateResult::UpToDate));
    EXPECT_EQ(mServer.Requests().size(), 3u);
}

TEST_F(UpdateTest, ElevenFilesAreInFlightUntilAllHaveArrived) {
    FileSet files;
    // The space and the # have to be escaped in the URL, where a bare # would cut off the rest of
    // the name. The folder has to be made on the device.
    for (int i = 0; i < 25; ++i) files[fmt::format("deep/file #{}", i)] = std::to_string(i);
    Offer(files);
    Check();

    int inFlight = 0, most = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Take removes what it counts, so each frame adds only its own starts and ends to the
        // running number.
        inFlight += mLog.Take(kStarted) - mLog.Take(kStored);
        most = std::max(most, inFlight);
        return !mResults.empty();
    }));
    EXPECT_THAT(mResults, ElementsAre(UpdateResult::Updated));
    EXPECT_EQ(most, 11);
    EXPECT_EQ(mServer.Requests().size(), 26u);
    // Ten names hold one digit and fifteen hold two: 10 + 30 bytes.
    EXPECT_EQ(mUpdater.NAllAssetSize, 40);
    for (const auto& [name, bytes] : files) EXPECT_EQ(ReadFile(File(name)), bytes);
    EXPECT_TRUE(std::is_sorted(mProgress.begin(), mProgress.end()));
    EXPECT_EQ(std::count(mProgress.begin(), mProgress.end(), 1.0f), 1);
    EXPECT_FALSE(mUpdater.IsUse());
}

// Each step that grows with the lists is done by a job, which hands its result to a later frame.
TEST_F(UpdateTest, ListsAreReadComparedAndPutInPlaceAwayFromTheFrame) {
    WriteFile(File("a"), "0");
    WriteFile(File("Config.txt"),
              VersionInfo{"1.0.3", {{0, "a", ContentDigest("0"), SvrType::Hall}}}.ToJson());
    Offer({{"a", "1"}});
    Check();
    // Check returns before the list on the device has been read.
    EXPECT_FALSE(mUpdater.LoaclVersion);

    ASSERT_TRUE(RunUntilLogged(kStored));
    // The new file has arrived, but the live one keeps its old content until the swap.
    EXPECT_THAT(mResults, IsEmpty());
    EXPECT_EQ(ReadFile(File("a")), "0");
    ASSERT_TRUE(Ends(UpdateResult::Updated));
    EXPECT_EQ(ReadFile(File("a")), "1");

    Check();
    // Even with nothing to fetch, the result comes in a later frame and not from within Check.
    EXPECT_THAT(mResults, IsEmpty());
    EXPECT_TRUE(Ends(UpdateResult::UpToDate));
    EXPECT_TRUE(mUpdater.LoaclVersion && mUpdater.SvrVersion);
}

TEST_F(UpdateTest, AServerThatFailsIsAskedUntilItRecoversAndSpoilsNothing) {
    WriteFile(File("a"), "good");
    // Nothing is served yet, so the request for the list fails first.
    Check();
    ASSERT_TRUE(RunUntilLogged(kNoList));

    mServer.Serve("/Windows/a", "", 500);
    // The digest is that of "hello", in capitals, whereas the served bytes below differ from it at
    // first in the case of one letter.
    const VersionInfo list{"1.3", {{0, "a", "5D41402ABC4B2A76B9719D911017C592", SvrType::Hall}}};
    Serve({{"Config.txt", list.ToJson()}});
    ASSERT_TRUE(RunUntilLogged(kFailed));

    Serve({{"a", "hellO"}});
    ASSERT_TRUE(RunUntilLogged(kWrongDigest));
    EXPECT_EQ(ReadFile(File("a")), "good");
    EXPECT_THAT(mResults, IsEmpty());

    Serve({{"a", "hello"}});
    EXPECT_TRUE(Ends(UpdateResult::Updated));
    EXPECT_EQ(ReadFile(File("a")), "hello");
    mLog.Take(kNoList);
    mLog.Take("HTTP status");
}

TEST_F(UpdateTest, TheTimeOutEndsEverythingAndTheNextRunCompletes) {
    const FileSet files{{"quick", "1"}, {"slow", "2222"}};
    Offer(files);
    // Replaces the answer that Offer has just set up, so it has to come after it.
    mServer.Stall("/Windows/slow", "2222");
    const auto before = FilesOnDevice(File(""));
    Check(30);
    // No game time passes until both transfers are as far as they will come.
    ASSERT_TRUE(AwaitWorkers([&] { return mServer.Requests().size() == 3; }));
    // Stops just short of the limit of 30 seconds, and the next wait steps just past it.
    Wait(29.9);
    EXPECT_THAT(mResults, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(mResults, ElementsAre(UpdateResult::TimedOut));
    EXPECT_FALSE(mUpdater.IsUse());

    mProgress.clear();
    Wait(1);
    EXPECT_THAT(mProgress, IsEmpty());
    // The file that did arrive waits apart, as it would after a kill.
    EXPECT_EQ(FilesOnDevice(File("")), before);

    ForgetLists();
    // Serves the slow file afresh in place of the stalled answer.
    Offer(files);
    Check();
    EXPECT_TRUE(Ends(UpdateResult::Updated));
    EXPECT_EQ(ReadFile(File("slow")), "2222");
    // Nor is anything left beside it.
    EXPECT_TRUE(NothingBesideTheFolder());
}

TEST_F(UpdateTest, WhatACutUpdateLeftIsClearedWhenTheNextStarts) {
    // The content of the file "a" in the live folder, the one set aside and the staged one, where
    // null means that the folder is absent, and then what "a" must hold after the next run.
    struct Case {
        const char *live, *aside, *staged;
        const char* after;
    };
    const Case kCases[] = {
        {"1", nullptr, "2", "1"},
        {"1", "0", "2", "1"},      // what stood aside stays, once another version is in place
        {nullptr, "0", "2", "0"},  // cut between the renames, where folders cannot be swapped in one step
    };
    const std::string aside = PathTool::GetPersistentDataPath() + kAsideSuffix;
    for (const auto& [live, old, staged, after] : kCases) {
        ForgetLists();
        // All three go, so that no case inherits a folder from the one before.
        for (const fs::path& folder : {File(""), fs::path(aside), Staged("")}) fs::remove_all(folder);
        if (live) WriteFile(File("a"), live);
        if (old) WriteFile(aside + "/a", old);
        WriteFile(Staged("a"), staged);
        // The empty list brings no download, so whatever changes is the clearing up. It also shows
        // that a file which the list doesn't name is kept.
        Offer({});
        Check();
        EXPECT_TRUE(Ends(UpdateResult::UpToDate)) << after;
        EXPECT_EQ(ReadFile(File("a")), std::string(after));
        EXPECT_TRUE(NothingBesideTheFolder()) << after;
    }
}

TEST_F(UpdateTest, AListThatNamesAFileTwiceIsRefusedUntilTheServerMendsIt) {
    WriteFile(File("a"), "0");
    // Both entries name "a" but with different digests. The served "1" fits the first, yet nothing
    // is put in place, since the list is refused as a whole.
    VersionInfo list{"2.0.3", {{0, "a", ContentDigest("1"), SvrType::Hall, 1}}};
    list.Configs.push_back({0, "a", ContentDigest("2"), SvrType::Hall, 1});
    Serve({{"Config.txt", list.ToJson()}, {"a", "1"}});
    Check(5);
    EXPECT_TRUE(RunUntilLogged("Config.txt: \"a\" is listed twice"));
    EXPECT_EQ(ReadFile(File("a")), "0");

    mUpdater.StopUpdateAssets();
    Offer({{"a", "2"}});
    Check();
    EXPECT_TRUE(Ends(UpdateResult::Updated));
    EXPECT_EQ(ReadFile(File("a")), "2");
}

// An update replaces the whole live folder, so a link in it has to be carried over, and a new file
// below it has to land beside what is already there.
TEST_F(UpdateTest, FilesReachedThroughALinkToAFolderStay) {
    struct Case {
        const char* offered;
        std::set<std::string> below;
    };
    for (const auto& [offered, below] :
         {Case{"elsewhere", {"linked/kept"}}, Case{"linked/new", {"linked/kept", "linked/new"}}}) {
        ForgetLists();
        const TempFolder outside;
        WriteFile(outside / "kept", "1");
        // Deletes the link left by the previous round but not what it points to, since remove_all
        // doesn't follow links.
        fs::remove_all(File(""));
        fs::create_directories(File(""));
        fs::create_directory_symlink(outside.Path(), File("linked"));
        Offer({{offered, "2"}});
        Check();
        ASSERT_TRUE(Ends(UpdateResult::Updated)) << offered;
        // The walk has to begin at the link itself: the iterator enters a link that it is started
        // on, but by default none that it meets on the way.
        EXPECT_EQ(FilesOnDevice(File("linked")), below) << offered;
        EXPECT_EQ(ReadFile(File("linked/kept")), "1") << offered;
    }
}

TEST_F(UpdateTest, WhereFoldersCannotBeSwappedInOneStepAnUpdateStillLands) {
    // The hook is shared by the whole process and is put back on the last line. The checks between
    // are EXPECTs for that reason, as a failed ASSERT would return with the replacement still in
    // place.
    const SwapNames systemSwap = std::exchange(gSwapNames, [](const char*, const char*) {
        errno = EINVAL;
        return -1;
    });
    WriteFile(File("a"), "0");
    Offer({{"a", "1"}, {"b", "2"}});
    Check();
    EXPECT_TRUE(Ends(UpdateResult::Updated));
    EXPECT_EQ(ReadFile(File("a")), "1");
    EXPECT_EQ(ReadFile(File("b")), "2");
    EXPECT_TRUE(NothingBesideTheFolder());
    gSwapNames = systemSwap;
}

TEST_F(UpdateTest, TheTimeOutAlsoEndsAnUpdateWhoseListNeverComes) {
    mServer.Stall("/Windows/Config.txt", "{}");
    Check(5);
    // Without frames the limit doesn't run down, so the whole 5.1 seconds come after the request.
    ASSERT_TRUE(AwaitWorkers([&] { return mServer.Requests().size() == 1; }));
    Wait(5.1);
    EXPECT_THAT(mResults, ElementsAre(UpdateResult::TimedOut));
    EXPECT_FALSE(mUpdater.IsUse());
}

TEST_F(UpdateTest, AFailureIsTriedAgainAfterAGrowingPauseAndLoggedOnce) {
    struct Case {
        const char* path;
        const char* line;
    };
    for (const auto& [path, line] : {Case{"Config.txt", kNoList}, Case{"a", kWrongDigest}}) {
        ForgetLists();
        mServer.Serve("/Windows/Config.txt", "", 404);
        if (path != std::string("Config.txt")) {
            Offer({{"a", "1"}});
            mServer.Serve("/Windows/a", "2");
        }
        // Counts every request for this path since the test began, so the loop compares it with
        // the count taken before the check.
        const auto asked = [&, path] {
            const auto all = mServer.Requests();
            return std::count_if(all.begin(), all.end(),
                                 [&](const auto& request) { return request.target == "/Windows/"s + path; });
        };
        const auto before = asked();
        const double start = Time::Game();
        Check();
        // Tried at once, then after 1, 2, 4 and 8 seconds. Game time also runs while each answer is on its
        // way, which on a busy machine adds a few seconds; pauses that began at 2 would take 30.
        ASSERT_TRUE(RunUntil([&] { return asked() - before == 5; })) << path;
        EXPECT_GE(Time::Game() - start, 15) << path;
        EXPECT_LT(Time::Game() - start, 29) << path;
        // Has to come before the lines are counted, since the second is logged only when the run
        // of failures is over.
        mUpdater.StopUpdateAssets();
        // The first, and the count once it is over.
        EXPECT_EQ(mLog.Take(line), 2) << path;
    }
}

TEST_F(UpdateTest, AStoppedUpdateIsNotRevivedByALateList) {
    Offer({{"a", "1"}});
    Check();
    // Stops the first update while its list is still on the way.
    mUpdater.ChangeScenesHandle();
    // A second update gives the first one's answers the time to arrive.
    mUpdater.CheckAsset(SvrType::Login, {}, {}, -1);
    // Two requests mean that both lists were asked for. The second run looks for login files, of
    // which the list has none, so a download could only come from the stopped one.
    ASSERT_TRUE(RunUntil([&] { return !mUpdater.IsUse() && mServer.Requests().size() >= 2; }));
    Wait(1);
    EXPECT_FALSE(mLog.Has(kStarted));
    EXPECT_TRUE(mUpdater.CheckGameUpdateState(SvrType::Hall));
}

TEST_F(UpdateTest, NothingIsWrittenForAPathThatLeavesTheFolder) {
    FileSet files{{"fine..name", "1"}};
    const std::string absolute = Engine::Get().GetFolders().persistent / "absolute";
    // Each of these is refused, while "fine..name" passes, since its dots are within a name and
    // not a step upwards.
    for (const char* path : {"../up", "a/../../up", "..\\up", absolute.c_str(), "", ".", "a/", "C:up",
                             "config.txt", "Config.txt/a", "fine..name.partial"}) {
        files[path] = "1";
    }
    // The length keeps the zero byte inside the path; without it the text would end after the two
    // dots.
    files[std::string("..\0/up", 6)] = "1";
    Offer(files);
    // Walks the folder above the live one too, so a file that got out of it would show up.
    auto expected = FilesOnDevice();
    expected.insert({"fine..name", "Config.txt"});

    Check();
    ASSERT_TRUE(Ends(UpdateResult::Updated));
    // All but "fine..name": 12 of 13. Offer works on a copy, so Config.txt isn't among these
    // files.
    EXPECT_EQ(mLog.Take("refused the unsafe path"), std::ssize(files) - 1);
    EXPECT_EQ(FilesOnDevice(), expected);
    EXPECT_EQ(VersionInfo::Parse(*ReadFile(File("Config.txt"))).Configs.size(), 1u);
}

TEST_F(UpdateTest, AnErrorGivesNoResultAndLeavesItBusy) {
    const auto failsWith = [&](std::string_view line) {
        Check(5);
        EXPECT_TRUE(RunUntilLogged(line)) << line;
        // Goes past the limit of 5 seconds, to show that after an error not even a time-out is
        // reported. The updater stays busy until ForgetLists stops it.
        Wait(6);
        EXPECT_THAT(mResults, IsEmpty()) << line;
        EXPECT_TRUE(mUpdater.IsUse()) << line;
        ForgetLists();
    };
    Serve({{"Config.txt", "<html>"}});
    failsWith("not valid JSON");
    for (const char* version : {"7", "1.x", "x.1"}) {
        Offer({}, version);
        failsWith("is no version");
    }

    // A file where the update needs a folder, among its own files or among those on the device.
    Offer({{"a", "1"}, {"a/b", "2"}});
    failsWith("cannot write ");
    WriteFile(File("c/old"), "0");
    Offer({{"c", "1"}});
    failsWith("cannot write ");
    // Neither failed update touched the live folder: not even "a", which could be written by
    // itself, has appeared.
    EXPECT_EQ(FilesOnDevice(File("")), std::set<std::string>{"c/old"});
}

TEST_F(UpdateTest, ABodyLongerThanListedIsRefusedAsItArrives) {
    Offer({{"a", std::string(100, 'a')}});
    // Sends 1048576 bytes where the list promises 100, and holds back the end, so the refusal
    // can't come from the finished body.
    mServer.Stall("/Windows/a", std::string(1 << 20, 'a'));
    Check();
    EXPECT_TRUE(RunUntilLogged("The body is longer than 100 bytes"));
    // Nor is any of it kept while the server holds the rest.
    EXPECT_THAT(FilesOnDevice(Staged("")), IsEmpty());
    mUpdater.StopUpdateAssets();
}

TEST_F(UpdateTest, WithoutAnAssetServerNothingIsFetched) {
    Settings::Ins().update.assetUrl.clear();
    Check();
    // Here the result comes from within Check itself, before any frame has run.
    EXPECT_THAT(mResults, ElementsAre(UpdateResult::UpToDate));
    // The searched text begins the line for a failed list, so not even the list was tried.
    EXPECT_FALSE(mUpdater.IsUse() || mLog.Has("拉取"));
}

}  // namespace
