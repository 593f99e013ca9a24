// Reads the JSON that servers send, whatever they send.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ReplyJson {

// Throws for anything but an object, and for one nested so deep that copying it would exhaust the stack.
nlohmann::json ParseObject(std::string_view text);

// A member that is no text comes as its JSON; nothing for one that is absent or null.
std::optional<std::string> Text(const nlohmann::json& object, const char* name);

// A number or the text of one; 0 when absent. Throws for what is no 32-bit integer.
int Integer(const nlohmann::json& object, const char* name);

}  // namespace ReplyJson
