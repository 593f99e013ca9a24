/*
 * Builds a usage record from the model's user number and the caller's two codes, sends it as JSON
 * and returns the promised reply.
 */
#include "game/HttpLogicEx.h"

#include "game/GameModel.h"

using namespace Vorn::NetWork;

Vorn::Utilities::Promise<RecordUserLogRes> HttpLogicEx::RecordUserLogMsg(HttpLogic& logic, int iLogType,
                                                                         int iState) {
    RecordUserLogReq record;
    record.userId = GameModel::Ins().iUserID;
    record.logType = iLogType;
    record.state = iState;
    return logic.SendJsonReq<RecordUserLogRes>(record);
}
