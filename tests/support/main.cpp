#include <gmock/gmock.h>

// The graphics driver keeps its allocations in globals. Were it unloaded, the leak checker would lose
// sight of them and blame the test, so in tests nothing is ever unloaded.
extern "C" int dlclose(void*) { return 0; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
