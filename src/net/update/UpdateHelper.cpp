#include "net/update/UpdateHelper.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Jobs.h"
#include "engine/io/Files.h"
#include "engine/io/Host.h"
#include "engine/io/PartialFile.h"
#include "net/http/WWWLoaderHelper.h"
#include "net/update/AssetDownloads.h"
#include "resources/PathTool.h"
#include "resources/text/TextValues.h"
#include "toolkit/TipsMediator.h"
#include "toolkit/TipsPanelMediator.h"
#include "util/LogMgr.h"
#include "util/TimerCountHelper.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTimeOutTag = "AssetUpdateOutTimeEvent";
constexpr std::chrono::seconds kListTimeout{20};
constexpr uint64_t kLargestList = 16 << 20;
// What a folder's name takes while it waits to be removed.
constexpr std::string_view kGoneSuffix = ".gone";
constexpr auto kBusyToast = "正在更新其他游戏,请稍后...";
constexpr auto kPackageFailed = "游戏包下载失败,是否重新下载?(Tips:取消则退出游戏!)";

LogMgr& Log() { return LogMgr::Ins(); }

std::string PlatformFolderUrl() {
    return UpdateHelper::AssetUrl() + PathTool::GetAppPlatformPath(Host::Get().GetPlatform()) + "/";
}

// What the server's game configuration says, or else the setting.
std::string PackageUrl(std::string VoLoginData::*delivered, const std::string& setting) {
    const auto& config = AppBaseDataVO::Ins().VoGameConfig;
    return config && !(config->gameConfig.*delivered).empty() ? config->gameConfig.*delivered : setting;
}

// Where an update gathers what it brings, beside the folder that it replaces.
fs::path StagingFolder() { return PathTool::GetPersistentDataPath() + ".next"; }

// Where the update stood aside for the new version, on a file system that cannot swap two folders.
fs::path AsideFolder() { return PathTool::GetPersistentDataPath() + kAsideSuffix; }

// Takes the folder's name at once and removes what it held away from the frame: a replaced version may
// weigh hundreds of megabytes. What a kill left of earlier removals goes too.
void Discard(const fs::path& folder) {
    // Each is handed to one job only, since two that remove the same tree each stop where the other was.
    static std::set<fs::path> handedOver;
    static uint64_t discarded = 0;
    const std::string gone = folder.string() + std::string(kGoneSuffix);
    std::error_code failure;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    fs::rename(folder, fmt::format("{}{}-{}", gone, now, ++discarded), failure);
    if (failure && failure != std::errc::no_such_file_or_directory) {
        failure.clear();
        fs::remove_all(folder, failure);
    }
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.parent_path(), failure)) {
        if (entry.path().string().starts_with(gone) && handedOver.insert(entry.path()).second)
            leftovers.push_back(entry.path());
    }
    if (leftovers.empty()) return;
    Jobs::Get().Run([leftovers = std::move(leftovers)](std::stop_token) {
        std::error_code ignored;
        for (const fs::path& leftover : leftovers) fs::remove_all(leftover, ignored);
    });
}

// Gives `staging` every file of `live` that it lacks but the version file, so that it can take the folder's
// place. Links cost nothing; a copy serves where a link cannot be made, and is synced at once, since the
// folders' sync that follows covers only names and links. A symbolic link comes along as it is, unless the
// update brought files below it: then what lies behind it comes, as from a folder. A plain file costs one
// call to the system, since a hundred thousand of them may come.
void TakeTheRest(const fs::path& live, const fs::path& staging, const std::function<bool()>& stopped,
                 const fs::path& below = {}) {
    std::error_code failure;
    fs::directory_iterator walk(live / below, failure);
    if (failure == std::errc::no_such_file_or_directory) return;
    bool folderMade = false;
    for (const fs::directory_iterator end; !failure && walk != end; walk.increment(failure)) {
        if (stopped()) throw std::system_error(std::make_error_code(std::errc::operation_canceled));
        const fs::path relative = below / walk->path().filename();
        if (relative == UpdateHelper::ConfigName || relative.string().ends_with(kPartialSuffix)) continue;
        const fs::path target = staging / relative;
        const fs::file_status status = walk->symlink_status();
        if (fs::is_directory(status)) {
            TakeTheRest(live, staging, stopped, relative);
            continue;
        }
        if (fs::is_symlink(status)) {
            const fs::file_status staged = fs::symlink_status(target);
            if (fs::is_directory(staged) && fs::is_directory(walk->path())) {
                TakeTheRest(live, staging, stopped, relative);
                continue;
            }
            if (fs::exists(staged)) continue;
        }
        if (!folderMade) {
            fs::create_directories(target.parent_path(), failure);
            folderMade = !failure;
        }
        if (!failure && fs::is_symlink(status)) {
            fs::copy_symlink(walk->path(), target, failure);
        } else if (!failure && fs::is_regular_file(status)) {
            fs::create_hard_link(walk->path(), target, failure);
            // The update brought its own.
            if (failure == std::errc::file_exists) {
                failure.clear();
                continue;
            }
            if (failure) {
                failure.clear();
                if (fs::copy_file(walk->path(), target, failure)) Sync(target);
            }
        }
        if (failure) throw std::system_error(failure, "cannot write " + target.string());
    }
    if (failure) throw std::system_error(failure, "cannot read " + (live / below).string());
}

// Lists are read one at a time: each may weigh many times its text while it is read.
std::mutex& ReadingTurn() {
    static std::mutex turn;
    return turn;
}

// A download of the package that was killed leaves what it had written beside it, under a name that no
// later one need take. Removed at once, since a download that starts next may draw the same name.
void ClearPackageLeftovers() {
    const fs::path package = UpdateHelper::AndroidAPkAssetPath();
    const std::string prefix = package.filename().string() + ".";
    std::vector<fs::path> leftovers;
    std::error_code failure;
    for (fs::directory_iterator walk(package.parent_path(), failure), end; !failure && walk != end;
         walk.increment(failure)) {
        const std::string name = walk->path().filename();
        if (name.starts_with(prefix) && name.ends_with(kPartialSuffix)) leftovers.push_back(walk->path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, failure);
}

int LastNumber(std::string_view version) {
    int first = 0, last = 0;
    UpdateHelper::GetVersion(version, first, last);
    return last;
}

}  // namespace

void UpdateHelper::Order::Report(float progress) const {
    if (intervalAction) intervalAction(progress);
}

void UpdateHelper::Order::Report(UpdateResult result) const {
    if (successAction) successAction(result);
}

std::string UpdateHelper::AssetUrl() {
    const std::string& url = Settings::Ins().update.assetUrl;
    return url.empty() || url.ends_with('/') ? url : url + '/';
}

void UpdateHelper::RecoverStagedUpdate() {
    ClearPackageLeftovers();
    RecoverExchange(PathTool::GetPersistentDataPath(), StagingFolder());
}

std::string UpdateHelper::AndroidAPkAssetPath() {
    return Engine::Get().GetFolders().persistent / "tarnelo.apk";
}

void UpdateHelper::CheckAsset(SvrType type, ProgressAction intervalAction, ResultAction successAction,
                              float outTimer) {
    if (_isUse) return TipsMediator::Show(kBusyToast);
    const Order order{type, std::move(intervalAction), std::move(successAction), outTimer};
    if (AssetUrl().empty()) return order.Report(UpdateResult::UpToDate);

    Begin(order);
    if (LoaclVersion && SvrVersion) return ComparisonVersion(order);
    if (!LoaclVersion) DownLoaclVersion(order);
    if (!SvrVersion) DownServerVersion(order);
}

void UpdateHelper::StopUpdateAssets() {
    Halt({});
    _isUse = false;
}

// The time-out runs from here, so that it also ends an update whose lists never come.
void UpdateHelper::Begin(const Order& order) {
    StopUpdateAssets();
    _isUse = true;
    // What an update that was cut short left there, so that it never stays for good.
    try {
        RecoverStagedUpdate();
    } catch (const std::system_error& failure) {
        return Halt(failure.what());
    }
    Discard(StagingFolder());
    Discard(AsideFolder());
    if (order.outTimer > 0) {
        TimerCountHelper::In(kTimeOutTag, order.outTimer,
                             {&mUpdate, [this, order] { UpdateAssetOutTime(order); }});
    }
}

void UpdateHelper::Halt(std::string_view error) {
    if (!error.empty()) Log().LogError(error);
    TimerCountHelper::Cancel(kTimeOutTag);
    if (const auto downloads = std::exchange(mDownloads, nullptr)) downloads->Stop();
    mPackageDownload.Stop();
    mListRetry.Stop();
    mListRetries.End();
    std::exchange(mGathering, {}).request_stop();
    mUpdate.Renew();
}

void UpdateHelper::ChangeScenesHandle() {
    if (_isUse) StopUpdateAssets();
}

void UpdateHelper::CheckGameUpdateState(SvrType type, const std::function<void(bool)>& callback) const {
    if (_isUse) return TipsMediator::Show(kBusyToast);
    if (HasBothLists()) callback(CheckGameUpdateState(type));
}

bool UpdateHelper::CheckGameUpdateState(SvrType type) const {
    if (!HasBothLists()) return false;
    const UpdatePlan plan = GetUpdataConfigurationFile(*LoaclVersion, *SvrVersion, type);
    return !plan.downloads.empty() && plan.repeated.empty();
}

void UpdateHelper::LoaclVersionHandle(VersionInfo list, SvrType type, ProgressAction intervalAction,
                                      ResultAction successAction, float outTimer) {
    LoaclVersion = std::move(list);
    const Order order{type, std::move(intervalAction), std::move(successAction), outTimer};
    if (SvrVersion) Begin(order);
    ComparisonVersion(order);
}

void UpdateHelper::ServerVersionHandle(VersionInfo list, SvrType type, ProgressAction intervalAction,
                                       ResultAction successAction, float outTimer) {
    SvrVersion = std::move(list);
    const Order order{type, std::move(intervalAction), std::move(successAction), outTimer};
    if (LoaclVersion) Begin(order);
    ComparisonVersion(order);
}

void UpdateHelper::GetVersion(std::string_view sVersion, int& nMaxVersion, int& nMinVersion) {
    const std::vector<std::string_view> numbers = Common::Util::Split(sVersion, '.');
    const auto first = Common::Util::ToInt(numbers.front()), last = Common::Util::ToInt(numbers.back());
    if (numbers.size() < 2 || !first || !last)
        throw VersionError(fmt::format("\"{}\" is no version", sVersion));
    nMaxVersion = *first;
    nMinVersion = *last;
}

float UpdateHelper::Change2M(float fSize) { return RoundToHundredths(fSize / 1000.0); }

void UpdateHelper::DownLoaclVersion(const Order& order) {
    const std::string path = PathTool::GetABPath(ConfigName);
    Log().LogInfo("拉取本地列表清单 >>>> " + path);
    const auto fetch = [this, order, path] {
        const auto accept = [this, order](const WebRequest& request) {
            Accept(LoaclVersion, request.Text(), order);
        };
        const auto startEmpty = [this, order] {
            Log().LogInfo("本地不存在列表清单!!!!!!");
            LoaclVersion = {.Version = Engine::Get().Version()};
            ComparisonVersion(order);
        };
        WWWLoaderHelper::DownLoad(path, Guard(&mUpdate, accept), Guard(&mUpdate, startEmpty));
    };
    ReadList([path] { return ReadFile(path); }, LoaclVersion, order, fetch);
}

void UpdateHelper::DownServerVersion(const Order& order) {
    const std::string url = PlatformFolderUrl() + ConfigName;
    Log().LogInfo("拉取服务器列表清单 >>>> " + url);

    const auto answer = [this, order, url](const WebRequest& request) {
        if (!request.Failed()) {
            mListRetries.End();
            return Accept(SvrVersion, request.Text(), order);
        }
        const float pause =
            mListRetries.Failed("拉取服务器列表清单 失败 ！！！>>>> " + url + " (" + request.Error() + ")",
                                [](const std::string& line) { Log().LogError(line); });
        mListRetry = Retries::After(pause, Guard(&mUpdate, [this, order] { DownServerVersion(order); }));
    };
    WebRequest::Send({.url = url, .timeout = kListTimeout, .mostBytes = kLargestList},
                     Guard(&mUpdate, answer));
}

void UpdateHelper::Accept(std::optional<VersionInfo>& list, std::string json, const Order& order) {
    ReadList([json = std::move(json)]() mutable { return std::optional(std::move(json)); }, list, order, {});
}

// A list may be megabytes long, so it is read away from the frame, and handed back as the network's
// answers are.
void UpdateHelper::ReadList(std::function<std::optional<std::string>()> read,
                            std::optional<VersionInfo>& list, const Order& order,
                            std::function<void()> absent) {
    const auto take = [this, &list, order, absent](std::optional<VersionInfo> parsed,
                                                   const std::string& error) {
        if (!error.empty()) return Halt(error);
        if (!parsed) return absent();
        list = std::move(parsed);
        ComparisonVersion(order);
    };
    Jobs::Get().Run([read = std::move(read), take = Guard(&mUpdate, take)](std::stop_token) mutable {
        std::optional<VersionInfo> parsed;
        std::string error;
        try {
            const std::scoped_lock turn(ReadingTurn());
            if (const std::optional<std::string> text = read()) parsed = VersionInfo::Parse(*text);
        } catch (const VersionError& failure) {
            error = failure.what();
        }
        Engine::Post([take = std::move(take), parsed = std::move(parsed),
                      error = std::move(error)]() mutable { take(std::move(parsed), error); });
    });
}

bool UpdateHelper::HasBothLists() const {
    if (LoaclVersion && SvrVersion) return true;
    const auto describe = [](const std::optional<VersionInfo>& list) { return list ? list->Version : ""; };
    Log().LogInfo("本地资源列表或服务器资源列表为空!  LoaclVersion : " + describe(LoaclVersion) +
                  "  SvrVersion: " + describe(SvrVersion));
    return false;
}

void UpdateHelper::ComparisonVersion(const Order& order) {
    if (!LoaclVersion || !SvrVersion) return;
    const std::string& own = Engine::Get().Version();
    Log().LogInfo(fmt::format("本地版号:{0} -- 服务端版号:{1}", own, SvrVersion->Version));
    try {
        if (LastNumber(SvrVersion->Version) > LastNumber(own)) {
            // The player's answer may take any time.
            TimerCountHelper::Cancel(kTimeOutTag);
            return UpdataMaxVersionHandle(order);
        }
    } catch (const VersionError& failure) {
        return Halt(failure.what());
    }

    // Lists of a hundred thousand entries take many frames to compare, so they are lent to a job. They
    // come back unless another update has begun to fetch its own meanwhile.
    const auto lists = std::make_shared<std::pair<VersionInfo, VersionInfo>>(
        std::exchange(LoaclVersion, std::nullopt).value(), std::exchange(SvrVersion, std::nullopt).value());
    const auto compared = [lender = Ref<const Object>(&mUpdate), lists,
                           order](std::shared_ptr<UpdatePlan> plan) {
        UpdateHelper& helper = Ins();
        if (lender || !helper._isUse) {
            if (!helper.LoaclVersion) helper.LoaclVersion = std::move(lists->first);
            if (!helper.SvrVersion) helper.SvrVersion = std::move(lists->second);
        }
        if (lender) helper.FollowPlan(std::move(*plan), order);
    };
    Jobs::Get().Run([lists, type = order.type, compared](std::stop_token) {
        auto plan =
            std::make_shared<UpdatePlan>(GetUpdataConfigurationFile(lists->first, lists->second, type));
        Engine::Post([compared, plan = std::move(plan)] { compared(plan); });
    });
}

void UpdateHelper::FollowPlan(UpdatePlan plan, const Order& order) {
    for (const AssetBundleInfo& entry : plan.refused) Log().LogError("refused the unsafe path " + entry.Path);
    if (!plan.repeated.empty()) {
        // Fetched again next time, in case the server mends it.
        SvrVersion.reset();
        return Halt(fmt::format("{}: \"{}\" is listed twice", ConfigName, plan.repeated.front().Path));
    }
    NAllAssetSize = 0;
    for (const AssetBundleInfo& entry : plan.downloads) NAllAssetSize += entry.NSize;
    if (!plan.downloads.empty()) return StartDownloads(std::move(plan), order);

    StopUpdateAssets();
    order.Report(UpdateResult::UpToDate);
}

void UpdateHelper::StartDownloads(UpdatePlan plan, const Order& order) {
    // Cleared again: a transfer that was stopped may have reached it since.
    Discard(StagingFolder());
    mDownloads = std::make_shared<AssetDownloads>(PlatformFolderUrl(), StagingFolder(), plan.downloads);
    mDownloads->onProgress = [order](float progress) { order.Report(progress); };
    mDownloads->onFinished =
        Guard(&mUpdate, [this, merged = std::make_shared<VersionInfo>(std::move(plan.merged)), order] {
            Finish(merged, order);
        });
    mDownloads->onFailed = Guard(&mUpdate, [this](const std::string& error) { Halt(error); });
    mDownloads->DownLoadAssetBundles();
}

// The gathered folder, version file and all, takes the old one's place as a whole: a game that is killed or
// loses power at any moment finds one version or the other. Only the exchange is left to the frame, so
// that no reader on it ever sees a folder in between; linking and syncing a hundred thousand files is not.
void UpdateHelper::Finish(const std::shared_ptr<VersionInfo>& merged, const Order& order) {
    const fs::path live = PathTool::GetPersistentDataPath(), staging = StagingFolder();
    auto gathered = Guard(&mUpdate, [this, live, staging, merged, order](const std::string& error) {
        if (!error.empty()) return Halt(error);
        try {
            ExchangePaths(live, staging);
        } catch (const std::system_error& failure) {
            return Halt(failure.what());
        }
        Discard(staging);
        // The list that it replaces is freed away from the frame too: a long one takes milliseconds.
        Jobs::Get().Run([replaced = std::exchange(LoaclVersion, std::move(*merged))](std::stop_token) {});
        order.Report(1.0f);
        Log().LogInfo("资源全部下载完成 !!!!  ");
        StopUpdateAssets();
        order.Report(UpdateResult::Updated);
    });
    Jobs::Get().Run(
        [live, staging, merged, gathered, over = mGathering.get_token()](std::stop_token quit) mutable {
            std::string error;
            try {
                PartialFile list(staging / ConfigName);
                merged->WriteJson([&](std::string_view piece) { list.Write(piece); });
                list.Sync();
                list.Commit();
                TakeTheRest(live, staging, [&] { return over.stop_requested() || quit.stop_requested(); });
                SyncFolders(staging);
            } catch (const std::system_error& failure) {
                error = failure.what();
            }
            Engine::Post([gathered, error = std::move(error)]() mutable { gathered(error); });
        });
}

void UpdateHelper::UpdateAssetOutTime(const Order& order) {
    Log().LogWarn("资源更新超时!!!!!!");
    StopUpdateAssets();
    order.Report(UpdateResult::TimedOut);
}

void UpdateHelper::UpdataMaxVersionHandle(const Order& order) {
    TipsPanelMediator::Show("检测到版本更新,是否需要更新游戏?(Tips:取消则退出游戏!)",
                            Guard(&mUpdate, [this, order] { FetchPackage(order); }),
                            [] { Engine::Get().Quit(); });
}

void UpdateHelper::FetchPackage(const Order& order) {
    const auto& settings = Settings::Ins().update;
    const Platform platform = Host::Get().GetPlatform();
    if (platform == Platform::Android) {
        const std::string url = PackageUrl(&VoLoginData::SzAndroidDownUrl, settings.androidPackageUrl);
        Log().LogInfo("Android包下载地址为:" + url);
        const auto poll = [this, order](const WebRequest& request) { PollPackage(request, order); };
        // Into the file as it arrives, which is replaced only by the whole of it.
        const auto request = WebRequest::Save(
            {.url = url, .mostBytes = kLargestPackage, .leastPace = PackagePace}, AndroidAPkAssetPath());
        mPackageDownload = WWWLoaderHelper::RepeateCallBackDownLoad(request, AssetDownloads::FInterval,
                                                                    Guard(&mUpdate, poll));
    } else if (platform == Platform::IPhone) {
        const std::string url = PackageUrl(&VoLoginData::SzIosDownUrl, settings.iosStoreUrl);
        Log().LogInfo("IOS包下载地址为:" + url);
        if (!url.empty()) Host::Get().OpenUrl(url);
    }
}

// After a failure the player may try again or quit, as the prompt offered. A failed write also leaves as an
// exception, which the routine's host logs.
void UpdateHelper::PollPackage(const WebRequest& request, const Order& order) {
    if (!request.IsDone() || request.Failed()) order.Report(RoundToHundredths(request.Progress()));
    if (!request.IsDone()) return;
    if (request.Failed()) {
        if (!request.Unstored()) Log().LogError("Android包下载失败: " + request.Error());
        TipsPanelMediator::Show(kPackageFailed, Guard(&mUpdate, [this, order] { FetchPackage(order); }),
                                [] { Engine::Get().Quit(); });
        if (request.Unstored()) throw std::runtime_error(request.Error());
        return;
    }
    order.Report(1.0f);
    order.Report(UpdateResult::PackageDownloaded);
}
