#include "engine/io/Url.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

bool WebLibraryLoaded() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// A game that plays offline never reads an address, and so never loads the library with its dozens of others.
TEST(WebLibraryTest, IsLoadedByTheFirstAddressAndThenWorks) {
    EXPECT_FALSE(WebLibraryLoaded());

    const auto url = Url::Parse("http://localhost:8080/path?a=b");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host, "localhost");
    EXPECT_EQ(url->port, 8080);
    EXPECT_EQ(url->query, "a=b");
    EXPECT_EQ(PercentEncode("a b/c"), "a%20b%2Fc");
    EXPECT_TRUE(WebLibraryLoaded());
}

}  // namespace
