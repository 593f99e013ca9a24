/*
 * Handles protobuf messages through their descriptors and reflection, so nothing here depends on a
 * concrete class. Serialize completes a copy, Deserialize refuses incomplete bodies, and
 * MessageToJson walks the fields recursively for the log.
 */
#include "net/tcp/Messages.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace Qv::Kernal {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using Json = nlohmann::ordered_json;

// A new secret field must be added here under its exact name, case included, or ToJson prints its
// value.
constexpr std::string_view kSecretFields[] = {"szPassWord", "szSign", "nCheckCode"};
constexpr auto kMask = "***";

// The contracts hold only required numbers, texts and bytes, and lists of messages.
void FillRequired(Message& message) {
    const Reflection& access = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor* field = message.GetDescriptor()->field(i);
        // Lists are handled first, since HasField may only be asked about singular fields.
        if (field->is_repeated()) {
            for (int entry = 0; entry < access.FieldSize(message, field); ++entry) {
                FillRequired(*access.MutableRepeatedMessage(&message, field, entry));
            }
        } else if (!access.HasField(message, field)) {
            switch (field->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32: access.SetInt32(&message, field, 0); break;
                case FieldDescriptor::CPPTYPE_INT64: access.SetInt64(&message, field, 0); break;
                // Covers texts and bytes, which share one C++ type. A field of another type, such
                // as bool, needs its own case, because SetString on it is a fatal error.
                default: access.SetString(&message, field, "");
            }
        }
    }
}

// Declared ahead because the two overloads call each other.
Json ToJson(const Message& message);

Json ToJson(const Message& message, const FieldDescriptor* field) {
    if (std::ranges::count(kSecretFields, field->name())) return kMask;

    const Reflection& access = *message.GetReflection();
    if (field->is_repeated()) {
        Json list = Json::array();
        for (int entry = 0; entry < access.FieldSize(message, field); ++entry) {
            list.push_back(ToJson(access.GetRepeatedMessage(message, field, entry)));
        }
        return list;
    }
    // Switches on type() rather than cpp_type(), which could not tell bytes from text.
    switch (field->type()) {
        case FieldDescriptor::TYPE_INT32: return access.GetInt32(message, field);
        case FieldDescriptor::TYPE_INT64: return access.GetInt64(message, field);
        case FieldDescriptor::TYPE_BYTES: {
            const std::string bytes = access.GetString(message, field);
            // Bytes print as a list of numbers: the bytes 01 and FF give [1,255]. The unsigned
            // element type keeps FF from becoming -1.
            return std::vector<uint8_t>(bytes.begin(), bytes.end());
        }
        default: return access.GetString(message, field);
    }
}

Json ToJson(const Message& message) {
    Json object = Json::object();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor* field = message.GetDescriptor()->field(i);
        // The ordered JSON keeps the descriptor's field order. An unset field shows its default,
        // which is what the getters return.
        object[field->name()] = ToJson(message, field);
    }
    return object;
}

}  // namespace

std::string Serialize(const Message& message) {
    if (message.IsInitialized()) return message.SerializeAsString();

    // The caller's message is const, so the gaps are filled in a copy.
    const std::unique_ptr<Message> whole(message.New());
    whole->CopyFrom(message);
    FillRequired(*whole);
    return whole->SerializeAsString();
}

void Deserialize(std::string_view body, Message& message) {
    // The strict parse would write its own complaint past the console.
    if (!message.ParsePartialFromArray(body.data(), static_cast<int>(body.size())) ||
        !message.IsInitialized()) {
        throw std::runtime_error("not a " + message.GetTypeName());
    }
}

std::string MessageToJson(const Boxed& msg) {
    const MessagePtr* message = msg.Find<MessagePtr>();
    const Json json = message && *message ? ToJson(**message) : Json();
    // The -1 keeps the output on one line. Invalid UTF-8 in a text is replaced, where the default
    // handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Qv::Kernal
