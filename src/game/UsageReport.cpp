#include "game/UsageReport.h"

#include "util/LogMgr.h"

void ReportUsage(std::string_view content, [[maybe_unused]] int logType, [[maybe_unused]] int state) {
    LogMgr::Ins().LogGreen(fmt::format("打点信息-------{}", content));
}
