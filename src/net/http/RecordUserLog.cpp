/*
 * Merges the usage record's three numbers into the JSON object being built.
 */
#include "net/http/RecordUserLog.h"

#include <nlohmann/json.hpp>

namespace Vorn::NetWork {

void RecordUserLogReq::Write(nlohmann::json& object) const {
    object.update({{"userId", userId}, {"logType", logType}, {"state", state}});
}

}  // namespace Vorn::NetWork
