#include <gmock/gmock.h>

// The graphics driver keeps its allocations in globals. Were it unloaded, the leak checker would lose
// sight of them and blame the test, so in tests nothing is ever unloaded.
extern "C" int dlclose(void*) { return 0; }

// The test web server's library is not instrumented, so the race detector misses the guards of its statics.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
