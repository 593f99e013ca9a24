// The messages of proto/ as they travel in packets and notifications, without their heavy headers.
#pragma once

#include <memory>

#include "util/Boxed.h"

namespace google::protobuf {
class Message;
}

using MessagePtr = std::shared_ptr<const google::protobuf::Message>;

// The T that is boxed, by value or as a MessagePtr; null for anything else.
template <class T>
const T* FindMessage(const Boxed& value) {
    const MessagePtr* shared = value.Find<MessagePtr>();
    return shared ? dynamic_cast<const T*>(shared->get()) : value.Find<T>();
}
