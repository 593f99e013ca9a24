// The web library's functions, looked up the first time that an address or a transfer needs them. A game
// that plays offline never loads it, nor the libraries for the protocols and logins that it brings along,
// which would take several megabytes and a few milliseconds of every start.
#pragma once

#include <curl/curl.h>

namespace engine {

// clang-format off
#define ENGINE_WEB_FUNCTIONS(X) \
    X(curl_easy_cleanup) \
    X(curl_easy_escape) \
    X(curl_easy_getinfo) \
    X(curl_easy_init) \
    X(curl_easy_setopt) \
    X(curl_easy_strerror) \
    X(curl_free) \
    X(curl_global_init) \
    X(curl_multi_add_handle) \
    X(curl_multi_cleanup) \
    X(curl_multi_info_read) \
    X(curl_multi_init) \
    X(curl_multi_perform) \
    X(curl_multi_poll) \
    X(curl_multi_remove_handle) \
    X(curl_multi_wakeup) \
    X(curl_slist_append) \
    X(curl_slist_free_all) \
    X(curl_url) \
    X(curl_url_cleanup) \
    X(curl_url_get) \
    X(curl_url_set)
// clang-format on

struct WebLibrary {
#define ENGINE_WEB_FIELD(name) decltype(&::name) name = nullptr;
    ENGINE_WEB_FUNCTIONS(ENGINE_WEB_FIELD)
#undef ENGINE_WEB_FIELD

    // Throws std::runtime_error when the library cannot be loaded, on every call.
    static const WebLibrary& Get();
};

}  // namespace engine
