// What a server answers the raw HTTP client, and the address to which it redirects.
#include "engine/io/Url.h"
#include "fuzz/Fuzzer.h"
#include "net/http/raw/RawReply.h"

using Vorn::NetWork::RawReply;

// The try spans the whole body, so a std::runtime_error from parsing is an ordinary refusal and
// gives false. An exception of another type still leaves Feed.
bool Feed(std::string_view input) try {
    const RawReply reply = RawReply::Parse(input);
    Require(reply.body.size() <= input.size(), "a body is made of the bytes that came");
    const auto location = reply.Header("Location");
    if (!location) return true;

    // A relative Location, such as the last seed's, needs a base to be resolved against.
    const auto url = engine::Url::Parse(*location, "http://gateway.example/a/b?v=1");
    if (!url) return false;
    // The three parts are joined so that one search covers them all: a space would end the
    // request's target early, and a line break would begin a header of its own.
    Require((url->host + url->path + url->query).find_first_of("\r\n ") == std::string::npos,
            "a location cannot break the next request's line");
    return true;
} catch (const std::runtime_error&) {
    return false;
}

std::vector<std::string> Seeds() {
    return {
        "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nVia: a\r\nvia: b\r\n\r\nbody",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\na\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n",
        "HTTP/1.0 302 Found\r\nLocation: https://me@[::1]:8443/a%20b/../c?d=e#f\r\n\r\nmoved\r\n",
        "HTTP/1.1 302 Found\r\nLocation: ../other?v=2\r\n\r\n"};
}
