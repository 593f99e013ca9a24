// PLINKORA_FRAMES sets the length of each spell and PLINKORA_SEED its seed; PLINKORA_SHOTS saves the screen
// on which one failed.
#include "play/Environment.h"
#include "play/RandomPlayer.h"

namespace {

struct Spell {
    const char* name;
    Profile profile;
};

class RandomPlayTest : public testing::TestWithParam<Spell> {};

TEST_P(RandomPlayTest, NothingBreaksAndSomeControlAlwaysLeadsOn) {
    Profile profile = GetParam().profile;
    // The one seed feeds both the profile and the random player's own draws, so a failure is
    // repeated by setting the seed that its message names.
    profile.seed = FromEnvironment("PLINKORA_SEED", 1);
    RandomPlayer player(profile);
    // The checks throw from inside the frames, so the story and the screen are still those of the
    // failure when they are caught here.
    try {
        player.Play(FromEnvironment("PLINKORA_FRAMES", 20000));
    } catch (const std::exception& fault) {
        player.Game().Shot("random-play");
        FAIL() << fault.what() << "\nwith seed " << profile.seed << ", after\n" << player.Story();
    }
}

const Spell kSpells[] = {
    {"FirstRun", {.firstRun = true}},         {"FirstRunWithDebug", {.firstRun = true, .debug = true}},
    {"BeforeALayeredLevel", {.reached = 25}}, {"HalfWayWithDebug", {.reached = 150, .debug = true}},
    {"AtTheLastLevel", {.reached = 300}},
};

// GoogleTest takes these names into the test names, so they must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(, RandomPlayTest, testing::ValuesIn(kSpells),
                         [](const auto& spell) { return spell.param.name; });

}  // namespace
