/*
 * Finds chat texts and expression paths by id.
 */
#include "platform/extras/ChatConfig.h"

std::string ChatConfig::GetChatTxt(int nId) {
    // Goes in the order of the SvrType keys, so the lowest kind wins when tables share an id.
    for (const auto& [server, table] : DicAllGameChatTxt) {
        if (const auto found = table->find(nId); found != table->end()) return found->second;
    }
    return {};
}

std::string ChatConfig::GetChatExpressionPath(int nId) {
    const auto found = DicChatExpression.find(nId);
    return found == DicChatExpression.end() ? std::string() : found->second;
}
