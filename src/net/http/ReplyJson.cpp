/*
 * Parses a reply and reads its members leniently, with Integer going through Text so that 17 and
 * "17" take the same path. Bad input leaves as an exception for the caller to catch.
 */
#include "net/http/ReplyJson.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/io/JsonNesting.h"
#include "util/StringUtils.h"

using nlohmann::json;
using Vorn::Utilities::StringUtils;

namespace ReplyJson {

json ParseObject(std::string_view text) {
    json object = json::parse(StringUtils::GetStringUtf8(text), engine::kLimitNesting);
    if (!object.is_object()) throw std::runtime_error("the reply is no JSON object");
    return object;
}

std::optional<std::string> Text(const json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return std::nullopt;
    // dump() would put quotes around a string, so strings are taken out directly.
    return member->is_string() ? member->get<std::string>() : member->dump();
}

int Integer(const json& object, const char* name) {
    if (!object.contains(name)) return 0;
    const auto number = StringUtils::ParseInteger(Text(object, name).value_or(""));
    // A value such as 3000000000 is refused here, where the cast below would change it.
    if (!number || !std::in_range<int>(*number)) {
        throw std::runtime_error(std::string("the reply's ") + name + " is no integer");
    }
    return static_cast<int>(*number);
}

}  // namespace ReplyJson
