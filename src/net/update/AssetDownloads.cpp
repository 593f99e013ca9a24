#include "net/update/AssetDownloads.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "engine/io/Url.h"
#include "net/http/WWWLoaderHelper.h"
#include "resources/text/TextValues.h"
#include "util/LogMgr.h"
#include "util/Md5Digest.h"

using namespace engine;

namespace {

constexpr std::chrono::seconds kFileTimeout{20};
constexpr auto kAgain = "   开始重新下载!";

}  // namespace

AssetDownloads::AssetDownloads(std::string folderUrl, std::filesystem::path folder,
                               const std::vector<AssetBundleInfo>& files)
    : mFolderUrl(std::move(folderUrl)), mFolder(std::move(folder)) {
    for (const AssetBundleInfo& file : files) mDownloads.push_back({file});
}

void AssetDownloads::DownLoadAssetBundles() {
    const auto keeper = shared_from_this();
    while (NCnt <= NMaxDownLoadCount) DownLoadAssetBundle(NCnt++);
}

void AssetDownloads::Stop() {
    mStopped = true;
    for (Download& download : mDownloads) {
        download.routine.Stop();
        download.retries.End();
    }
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
    const AssetBundleInfo& file = download.file;
    WebCall call{UrlOf(file)};
    if (download.retries.InARow() == 0) LogMgr::Ins().LogInfo("开始下载网络资源!  : " + call.url);
    call.timeout = kFileTimeout;
    call.mostBytes = file.NSize > 0 ? static_cast<uint64_t>(file.NSize) : kLargestUnlistedFile;

    const auto digest = download.digest = std::make_shared<Md5Digest>();
    const auto watch = [digest](std::string_view piece) { digest->Add(piece); };
    const auto poll = [weak = weak_from_this(), index](const WebRequest& request) {
        if (const auto self = weak.lock()) self->Poll(index, request);
    };
    download.routine = WWWLoaderHelper::RepeateCallBackDownLoad(
        WebRequest::Save(std::move(call), mFolder / file.Path, {}, watch), FInterval, poll);
    // The first poll has run by now, and its listener may have stopped everything.
    if (mStopped) download.routine.Stop();
}

void AssetDownloads::Poll(size_t index, const WebRequest& request) {
    if (!request.IsDone()) return ReportProgress(index, request.Progress());

    Download& download = mDownloads[index];
    const AssetBundleInfo& file = download.file;
    if (request.Unstored()) {
        Stop();
        return onFailed(request.Error());
    }
    if (request.Failed())
        return Retry(index, "Down Load File Is Error: " + UrlOf(file) + " (" + request.Error() + ")");

    // The transfer has ended, so the digest is whole and no other thread touches it.
    const std::string digest = DigestText(download.digest->Finish());
    if (file.HasDigest(digest)) return Stored(index);
    std::error_code ignored;
    std::filesystem::remove(mFolder / file.Path, ignored);
    Retry(index, fmt::format("资源MD5不符 : {} (应为 {}, 收到 {})", (mFolder / file.Path).string(), file.MD5,
                             digest));
}

void AssetDownloads::Retry(size_t index, const std::string& failure) {
    Download& download = mDownloads[index];
    const float pause = download.retries.Failed(
        failure, [](const std::string& line) { LogMgr::Ins().LogWarn(line + kAgain); });
    download.routine = Retries::After(pause, [weak = weak_from_this(), index] {
        if (const auto self = weak.lock()) self->DownLoadAssetBundle(index);
    });
}

void AssetDownloads::Stored(size_t index) {
    Download& download = mDownloads[index];
    download.retries.End();
    LogMgr::Ins().LogInfo("资源下载完成 : " + (mFolder / download.file.Path).string());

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
