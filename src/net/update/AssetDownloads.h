// Downloads a list of files, several at a time, into the platform folder. A file takes its place only whole
// and with the right digest; otherwise it is fetched again, without limit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/WebRequest.h"
#include "engine/scene/Routine.h"
#include "net/update/VersionInfo.h"

// Shared, because a listener may let go of it in the middle of a report.
class AssetDownloads : public std::enable_shared_from_this<AssetDownloads> {
public:
    // The last place of the list that is started at the outset, so one more than this run at once.
    static constexpr size_t NMaxDownLoadCount = 10;
    // Seconds between polls.
    static constexpr float FInterval = 0.05f;

    // `folderUrl` ends in "/".
    AssetDownloads(std::string folderUrl, const std::vector<AssetBundleInfo>& files);

    void DownLoadAssetBundles();
    void Stop();

    // To two decimals, and always below 1.
    std::function<void(float)> onProgress;
    // Every file is stored. It never comes when one cannot be written: that is logged, and stops the others.
    std::function<void()> onFinished;

private:
    struct Download {
        AssetBundleInfo file;
        // The highest so far, so that a retry does not move the bar back.
        float progress = 0;
        engine::RoutineHandle routine;
    };

    std::string UrlOf(const AssetBundleInfo& file) const;
    void DownLoadAssetBundle(size_t index);
    void Poll(size_t index, const engine::WebRequest& request);
    void Store(size_t index, const std::string& path, const std::string& bytes);
    void ReportProgress(size_t index, float progress);

    std::string mFolderUrl;
    std::vector<Download> mDownloads;
    // The next place of the list to start.
    size_t NCnt = 0;
    size_t mStored = 0;
    bool mStopped = false;
};

// A half goes to the even neighbour.
float RoundToHundredths(double value);
