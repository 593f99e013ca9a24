// Downloads a list of files, several at a time, into a folder of their own, each as it arrives. A file counts
// only whole, no longer than listed and with the right digest; otherwise it is fetched again after a pause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/WebRequest.h"
#include "engine/scene/Routine.h"
#include "net/update/Retries.h"
#include "net/update/VersionInfo.h"

class Md5Digest;

// Shared, because a listener may let go of it in the middle of a report.
class AssetDownloads : public std::enable_shared_from_this<AssetDownloads> {
public:
    // The last place of the list that is started at the outset, so one more than this run at once.
    static constexpr size_t NMaxDownLoadCount = 10;
    // Seconds between polls.
    static constexpr float FInterval = 0.05f;
    // The most that is taken for an entry that lists no size.
    static constexpr uint64_t kLargestUnlistedFile = uint64_t{256} << 20;

    // `folderUrl` ends in "/". The files go below `folder`, at their paths.
    AssetDownloads(std::string folderUrl, std::filesystem::path folder,
                   const std::vector<AssetBundleInfo>& files);

    void DownLoadAssetBundles();
    void Stop();

    // To two decimals, and always below 1.
    std::function<void(float)> onProgress;
    // Every file is stored.
    std::function<void()> onFinished;
    // A file could not be written; the others are stopped, and neither callback follows.
    std::function<void(const std::string& error)> onFailed;

private:
    struct Download {
        AssetBundleInfo file;
        // The highest so far, so that a retry does not move the bar back.
        float progress = 0;
        // The transfer, or the pause before the next one.
        engine::RoutineHandle routine;
        // Of the body that is arriving; worked out as it comes, on the transfer's thread.
        std::shared_ptr<Md5Digest> digest;
        Retries retries;
    };

    std::string UrlOf(const AssetBundleInfo& file) const;
    void DownLoadAssetBundle(size_t index);
    void Poll(size_t index, const engine::WebRequest& request);
    void Retry(size_t index, const std::string& failure);
    void Stored(size_t index);
    void ReportProgress(size_t index, float progress);

    std::string mFolderUrl;
    std::filesystem::path mFolder;
    std::vector<Download> mDownloads;
    // The next place of the list to start.
    size_t NCnt = 0;
    size_t mStored = 0;
    bool mStopped = false;
};

// A half goes to the even neighbour.
float RoundToHundredths(double value);
