// The hot update: brings the files of one server kind up to date from the asset server, or offers a newer
// application package. One update runs at a time, driven from the main thread; the work that grows with the
// lists (reading, comparing, gathering the new folder) runs on jobs.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "config/Modes.h"
#include "engine/Ref.h"
#include "engine/io/WebTransfer.h"
#include "engine/scene/Routine.h"
#include "net/update/Retries.h"
#include "net/update/VersionInfo.h"
#include "util/Singleton.h"

namespace engine {
class WebRequest;
}
class AssetDownloads;

enum class UpdateResult { UpToDate = 0, Updated = 1, PackageDownloaded = 2, TimedOut = 3 };

class UpdateHelper : public Singleton<UpdateHelper> {
public:
    // From 0 to 1.
    using ProgressAction = std::function<void(float)>;
    using ResultAction = std::function<void(UpdateResult)>;

    static constexpr auto ConfigName = VersionInfo::kFileName;

    // The asset server of the settings, ending in "/"; empty when there is none.
    static std::string AssetUrl();
    static std::string AndroidAPkAssetPath();
    // Before anything reads the downloaded files: ends what a kill left of an update's last step, so that
    // they are those of one version or the other, and removes what a killed download of the package left.
    // Throws std::system_error.
    static void RecoverStagedUpdate();

    // A longer package fails its download.
    static constexpr uint64_t kLargestPackage = uint64_t{1} << 30;
    // What a package download must keep up, or it fails: a byte at least every half minute, and 2 MiB in
    // each minute, at which a package of 150 MB takes an hour and a quarter. Tests shorten it.
    static inline engine::WebPace PackagePace{
        .quiet = std::chrono::seconds(30), .bytes = 2 << 20, .window = std::chrono::minutes(1)};

    // `outTimer` limits the whole update, lists and downloads, in seconds, when it is above 0. While an
    // update runs this only shows a toast. Without an asset server everything counts as up to date. A
    // damaged version file, one that lists a path twice for the kind, or a file that cannot be written logs
    // an error and gives no result; the helper then stays busy until it is stopped. What arrives waits
    // apart, and takes the place of the files on the device as a whole, with its version file, once all of
    // it is there. Each update first clears what one that was cut short left. A download of a new
    // application that fails, stalls or crawls asks the player to try it again or quit.
    void CheckAsset(SvrType type, ProgressAction intervalAction, ResultAction successAction, float outTimer);
    void StopUpdateAssets();
    void ChangeScenesHandle();
    bool IsUse() const { return _isUse; }

    // Whether the server kind has files to download, going by the lists that an update has loaded.
    void CheckGameUpdateState(SvrType type, const std::function<void(bool)>& callback) const;
    bool CheckGameUpdateState(SvrType type) const;

    // Each takes a list that came by another way, and compares if the other one is there.
    void LoaclVersionHandle(VersionInfo list, SvrType type, ProgressAction intervalAction,
                            ResultAction successAction, float outTimer);
    void ServerVersionHandle(VersionInfo list, SvrType type, ProgressAction intervalAction,
                             ResultAction successAction, float outTimer);

    // The numbers before the first and after the last ".". Throws VersionError when there are none.
    static void GetVersion(std::string_view sVersion, int& nMaxVersion, int& nMinVersion);
    // In thousands, to two decimals.
    static float Change2M(float fSize);

    // The sum of the sizes of the files being downloaded.
    int64_t NAllAssetSize = 0;
    // Both are kept once they are loaded, but for the moments in which a job compares them.
    std::optional<VersionInfo> LoaclVersion, SvrVersion;

private:
    struct Order {
        SvrType type;
        ProgressAction intervalAction;
        ResultAction successAction;
        float outTimer;

        void Report(float progress) const;
        void Report(UpdateResult result) const;
    };

    void Begin(const Order& order);
    // Logs an error and ends the work, but stays busy.
    void Halt(std::string_view error);
    void DownLoaclVersion(const Order& order);
    void DownServerVersion(const Order& order);
    void Accept(std::optional<VersionInfo>& list, std::string json, const Order& order);
    // `absent` follows when `read` finds nothing.
    void ReadList(std::function<std::optional<std::string>()> read, std::optional<VersionInfo>& list,
                  const Order& order, std::function<void()> absent);
    bool HasBothLists() const;
    void ComparisonVersion(const Order& order);
    void FollowPlan(UpdatePlan plan, const Order& order);
    void StartDownloads(UpdatePlan plan, const Order& order);
    void Finish(const std::shared_ptr<VersionInfo>& merged, const Order& order);
    void UpdateAssetOutTime(const Order& order);

    void UpdataMaxVersionHandle(const Order& order);
    void FetchPackage(const Order& order);
    void PollPackage(const engine::WebRequest& request, const Order& order);

    bool _isUse = false;
    // Renewed when an update ends, so that no late answer starts it again.
    engine::Lifetime mUpdate;
    std::shared_ptr<AssetDownloads> mDownloads;
    Retries mListRetries;
    engine::RoutineHandle mListRetry;
    engine::RoutineHandle mPackageDownload;
    // Stops the gathering of a finished update's folder once the update is over.
    std::stop_source mGathering;
};
