// An HTTP/1.1 reply, parsed from the bytes of a connection.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::NetWork {

struct RawReply {
    // Throws std::runtime_error for a reply that is malformed or not all there. `cutOff` says that more
    // bytes would have followed. A body whose length nothing states loses its line breaks.
    static RawReply Parse(std::string_view bytes, bool cutOff = false);

    // The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

    int status = 0;
    // By lower-case name; the values of a repeated one are joined by commas.
    std::map<std::string, std::string> headers;
    std::string body;

private:
    void ParseResponseHeader(std::string_view head);
    void ParseChunckData(std::string_view chunks);
};

}  // namespace Vorn::NetWork
