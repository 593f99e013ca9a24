// Encodes, decodes and prints the messages of proto/.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kernel/BoxedMessage.h"

namespace Qv::Kernal {

// A required field that is not set goes out as zero or empty, so that the peer can read the rest.
std::string Serialize(const google::protobuf::Message& message);
// Throws for a damaged body and for one that lacks a required field. Fields that the message does not
// declare are kept, in its `unknown_fields()`.
void Deserialize(std::string_view body, google::protobuf::Message& message);

// For the log: passwords, signatures and SMS codes are masked. Without a message it is "null".
std::string MessageToJson(const Boxed& msg);

// Stands for a message class, by decoding a body into a new instance of it. Null for no class.
using MessageType = MessagePtr (*)(std::string_view body);

template <class T>
MessageType MessageTypeOf() {
    return [](std::string_view body) -> MessagePtr {
        auto message = std::make_shared<T>();
        Deserialize(body, *message);
        return message;
    };
}

}  // namespace Qv::Kernal
