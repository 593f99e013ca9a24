#include "engine/io/WebLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The name that the linker would have recorded, of the version that the headers describe.
constexpr const char* kFile = "libcurl.so.4";

std::optional<WebLibrary> Open(std::string& failure) {
    // Never closed: a transfer may still be on its way out while the program ends.
    void* handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        failure = std::string("the web library cannot be loaded: ") + dlerror();
        return std::nullopt;
    }
    WebLibrary library;
    bool complete = true;
#define ENGINE_WEB_LOOKUP(name)                                                    \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
    complete = complete && library.name;
    ENGINE_WEB_FUNCTIONS(ENGINE_WEB_LOOKUP)
#undef ENGINE_WEB_LOOKUP
    if (!complete) {
        failure = std::string("the web library is older than the game needs: ") + kFile;
        return std::nullopt;
    }
    return library;
}

}  // namespace

const WebLibrary& WebLibrary::Get() {
    static std::string failure;
    static const std::optional<WebLibrary> library = Open(failure);
    if (!library) throw std::runtime_error(failure);
    return *library;
}

}  // namespace engine
