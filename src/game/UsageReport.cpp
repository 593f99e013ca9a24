/*
 * Sends the two numbers, ignores the returned promise, then logs the text locally.
 */
#include "game/UsageReport.h"

#include "game/HttpLogicEx.h"
#include "util/LogMgr.h"

void ReportUsage(std::string_view content, int logType, int state) {
    HttpLogicEx::RecordUserLogMsg(Vorn::NetWork::HttpLogic::instance(), logType, state);
    LogMgr::Ins().LogGreen(fmt::format("打点信息-------{}", content));
}
