/*
 * Splits and encodes web addresses with libcurl's URL functions, reached through WebLibrary, so
 * the first use may load the library and throw if that fails. Strings that the library allocates
 * go through Adopt, which copies and frees them.
 */
#include "engine/io/Url.h"

#include <algorithm>
#include <memory>

#include "engine/io/WebLibrary.h"

namespace engine {
namespace {

// A null pointer, as for an address without a query, becomes an empty string.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(WebLibrary::curl_free)> owned(text, WebLibrary::Get().curl_free);
    return text ? text : "";
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text, const std::string& base) {
    // Zero bytes are refused too, so c_str() below passes on the whole text. The unsigned type
    // lets bytes from 0x80 up through.
    if (text.empty() || std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' '; })) {
        return std::nullopt;
    }
    const WebLibrary& web = WebLibrary::Get();
    const std::unique_ptr<CURLU, decltype(web.curl_url_cleanup)> url(web.curl_url(), web.curl_url_cleanup);
    const auto set = [&](const std::string& to) {
        return web.curl_url_set(url.get(), CURLUPART_URL, to.c_str(), 0) == CURLUE_OK;
    };
    const auto get = [&](CURLUPart which, unsigned flags = 0) {
        char* part = nullptr;
        web.curl_url_get(url.get(), which, &part, flags);
        return Adopt(part);
    };
    // Setting an address on a handle that already holds one resolves it: "z" against a base with
    // the path "/x/y" gives "/x/z".
    if (!(base.empty() || set(base)) || !set(text)) return std::nullopt;

    const std::string scheme = get(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    // CURLU_DEFAULT_PORT fills in 80 or 443 when the address names no port, so there are digits to
    // convert.
    return Url{.text = get(CURLUPART_URL),
               .secure = scheme == "https",
               .host = get(CURLUPART_HOST),
               .port = static_cast<uint16_t>(std::stoi(get(CURLUPART_PORT, CURLU_DEFAULT_PORT))),
               .path = get(CURLUPART_PATH),
               .query = get(CURLUPART_QUERY)};
}

// For example, "a b&c" becomes "a%20b%26c".
std::string PercentEncode(std::string_view value) {
    // The library takes a length of 0 for "measure it".
    return value.empty() ? ""
                         : Adopt(WebLibrary::Get().curl_easy_escape(nullptr, value.data(),
                                                                    static_cast<int>(value.size())));
}

}  // namespace engine
