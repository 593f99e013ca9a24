// The ready-made texts and expressions of the chat in multiplayer rooms, by id. All tables start empty.
#pragma once

#include <array>
#include <map>
#include <string>

#include "config/Modes.h"

class ChatConfig {
public:
    using Table = std::map<int, std::string>;

    static constexpr int kRoomKinds = 5;

    // From the first table of `DicAllGameChatTxt` that holds the id. Both answer the empty text for an id
    // that is not known.
    static std::string GetChatTxt(int nId);
    static std::string GetChatExpressionPath(int nId);

    static inline std::array<Table, kRoomKinds> RoomChatTxt;
    // Which of those tables each kind of server uses.
    static inline std::map<SvrType, const Table*> DicAllGameChatTxt;
    static inline Table DicChatExpression;
};
