#include "net/update/AssetDownloads.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "net/http/WWWLoaderHelper.h"
#include "resources/PathTool.h"
#include "resources/text/TextValues.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

constexpr int kFileTimeoutSeconds = 20;
constexpr auto kAgain = "   开始重新下载!";

}  // namespace

AssetDownloads::AssetDownloads(std::string folderUrl, const std::vector<AssetBundleInfo>& files)
    : mFolderUrl(std::move(folderUrl)) {
    for (const AssetBundleInfo& file : files) mDownloads.push_back({file});
}

void AssetDownloads::DownLoadAssetBundles() {
    const auto keeper = shared_from_this();
    while (NCnt <= NMaxDownLoadCount) DownLoadAssetBundle(NCnt++);
}

void AssetDownloads::Stop() {
    mStopped = true;
    for (const Download& download : mDownloads) download.routine.Stop();
}

std::string AssetDownloads::UrlOf(const AssetBundleInfo& file) const {
    std::string url = mFolderUrl;
    for (const std::string_view step : Common::Util::Split(file.Path, '/')) url += PercentEncode(step) + '/';
    url.pop_back();
    return url;
}

void AssetDownloads::DownLoadAssetBundle(size_t index) {
    if (mStopped || index >= mDownloads.size()) return;
    Download& download = mDownloads[index];
    const std::string url = UrlOf(download.file);
    LogMgr::Ins().LogInfo("开始下载网络资源!  : " + url);

    const auto poll = [weak = weak_from_this(), index](const WebRequest& request) {
        if (const auto self = weak.lock()) self->Poll(index, request);
    };
    download.routine = WWWLoaderHelper::RepeateCallBackDownLoad(url, FInterval, poll, kFileTimeoutSeconds);
    // The first poll has run by now, and its listener may have stopped everything.
    if (mStopped) download.routine.Stop();
}

void AssetDownloads::Poll(size_t index, const WebRequest& request) {
    if (!request.IsDone()) return ReportProgress(index, request.Progress());

    const AssetBundleInfo& file = mDownloads[index].file;
    const std::string path = PathTool::GetPersistentDataPath() + "/" + file.Path;
    if (request.Failed()) {
        LogMgr::Ins().LogWarn("Down Load File Is Error: " + UrlOf(file) + kAgain);
    } else if (!file.Matches(request.Bytes())) {
        LogMgr::Ins().LogWarn("资源下载未知错误 : " + path + kAgain);
    } else {
        return Store(index, path, request.Bytes());
    }
    DownLoadAssetBundle(index);
}

void AssetDownloads::Store(size_t index, const std::string& path, const std::string& bytes) {
    try {
        WriteFile(path, bytes);
    } catch (const std::system_error& failure) {
        LogMgr::Ins().LogError(failure.what());
        return Stop();
    }
    LogMgr::Ins().LogInfo("资源下载完成 : " + path);

    // Counted, because the progress reaches 1 as soon as the last byte has arrived, checked or not.
    if (++mStored == mDownloads.size()) return onFinished();
    ReportProgress(index, 1);
    DownLoadAssetBundle(NCnt++);
}

void AssetDownloads::ReportProgress(size_t index, float progress) {
    mDownloads[index].progress = std::max(mDownloads[index].progress, progress);
    double sum = 0;
    for (const Download& download : mDownloads) sum += download.progress;
    if (const float overall = RoundToHundredths(sum / mDownloads.size()); overall < 1) onProgress(overall);
}

float RoundToHundredths(double value) { return static_cast<float>(std::nearbyint(value * 100) / 100); }
