#include <gmock/gmock.h>

#include "engine/Jobs.h"

// The graphics driver keeps its allocations in globals. Were it unloaded, the leak checker would lose
// sight of them and blame the test, so in tests nothing is ever unloaded.
extern "C" int dlclose(void*) { return 0; }

// GCC 12's runtime guesses the bounds of a loaded library's thread-local block from its address. Now and then
// it guesses wrong for the graphics driver's, and the leak checker crashes at the end of a passed test.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The test web server's library is not instrumented, so the race detector misses the guards of its statics.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::Jobs::EndProcess(RUN_ALL_TESTS());
}
