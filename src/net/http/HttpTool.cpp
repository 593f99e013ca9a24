#include "net/http/HttpTool.h"

#include "engine/io/WebRequest.h"
#include "util/LogMgr.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

constexpr float kNearlyDone = 0.99f;
constexpr double kReportInterval = 0.02;

Routine Follow(std::shared_ptr<WebRequest> request, std::string file, std::function<void(float)> progress) {
    while (!request->IsDone()) {
        if (const float share = request->Progress(); share < kNearlyDone) {
            LogMgr::Ins().LogInfo(fmt::format("下载进度:{}", share));
            if (progress) progress(share);
        }
        co_await Seconds(kReportInterval);
    }
    if (!request->Failed()) LogMgr::Ins().LogInfo("下载完成:" + file);
    if (progress) progress(request->Failed() ? -1 : 1);
}

}  // namespace

void HttpTool::DowndLoadProgress(const std::string& downLoadUrl, const std::filesystem::path& storageLocaPath,
                                 std::function<void(float)> progress) {
    SimpleRoutineMgr::Ins().StartRoutine(
        Follow(WebRequest::Save({downLoadUrl}, storageLocaPath), storageLocaPath, std::move(progress)));
}
