// PLINKORA_KILLS sets the number of kills and PLINKORA_SEED the seed of their moments.
#include <sys/mman.h>

#include <array>
#include <csignal>

#include "engine/Random.h"
#include "engine/scene/Component.h"
#include "game/GameModel.h"
#include "play/Environment.h"
#include "play/SensiblePlay.h"
#include "support/Kill.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Then the next player starts from nothing, so that the consent and the guide get their share.
constexpr int kKillsPerProfile = 25;

// What the player has been shown. It lies in memory that outlives the killed process.
struct Shown {
    std::array<int, kLastLevelID + 1> stars{};
    int opened = 0, passed = 0;
    bool game = false;
};

// Looks at each frame once it is drawn, which is before its preferences are committed.
class Witness : public Component {
public:
    void Watch(std::function<void()> look) { StartRoutine(EveryFrame(std::move(look))); }

private:
    static Routine EveryFrame(std::function<void()> look) {
        for (;; look()) co_await EndOfFrame();
    }
};

void NoteWhatShows(const Player& player, Shown& shown) {
    shown.game |= player.Sees("cardGroup");
    if (!player.Sees("cardGroup") || !player.Parts().guide.IsTutorialOver()) return;
    const int level = GameModel::Ins().CurLevelID();
    if (player.Table().TakesInput()) shown.opened = std::max(shown.opened, level);
    if (!player.Sees("exitBtn") || !player.Table().isGameOver) return;
    shown.stars[level] = std::max(shown.stars[level], player.Parts().clock.GetStarCount());
    shown.passed = std::max(shown.passed, level);
}

// Few moments of play are spent in the store, so half of the kills are aimed at it.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, Shown& shown, Random random) {
    enum Moment { WhileStarting, WhileSaving, AnyTime };
    const auto moment = static_cast<Moment>(std::min<int>(random.Range(0, 4), AnyTime));
    if (moment == WhileStarting) KillIn(random.Range(1, 6000));

    Player player({.seed = random.Next(), .dataFolder = folder});
    const auto progress = [] {
        const GameModel& model = GameModel::Ins();
        return std::tuple(model.GetAllStar(), model.mCurMaxLevelID(), model.GetNoviceGuideRecord(),
                          model.PrivacyAgreementDeclared());
    };
    int frames = random.Range(0, 1500);
    auto saved = progress();
    Node::Create("Witness")->Add<Witness>()->Watch([&] {
        NoteWhatShows(player, shown);
        const bool saving = std::exchange(saved, progress()) != saved;
        if (--frames < 0 && (saving || moment != WhileSaving)) KillIn(random.Range(1, 300));
    });
    for (;;) PlayOn(player);
}

[[noreturn]] void CheckNextStart(const fs::path& folder, const Shown& shown) {
    Player player({.dataFolder = folder});
    player.Wait(0.1);
    for (const auto& file : fs::directory_iterator(folder)) {
        Require(file.path().string().find("damaged") == std::string::npos, "the store was damaged");
    }

    const GameModel& model = GameModel::Ins();
    for (int level = 1; level <= shown.passed; ++level) {
        const auto [chapter, customs] = LevelPlace::OfLevelID(level);
        const auto result = model.GetChapterRecordItem(chapter, customs);
        Require(result && result->mStar >= shown.stars[level], "lost the result of " + std::to_string(level));
    }

    const int next = model.getCurCustoms().LevelID();
    const NoviceGuideRecord guide = model.GetNoviceGuideRecord();
    Require(next <= shown.opened + 1, "a level is passed that nobody played");
    Require(guide.noviceGuideNumberTwo == guide.isOverNoviceGuideLevel, "half of the tutorial is over");
    Require(guide.isOverNoviceGuideLevel || shown.opened == 0, "the tutorial is back");
    Require(guide.isPassGuideLevelID || next <= guide.guideLevelID, "the guide level is back");
    Require(player.Sees("startGameBtn") || !shown.game, "the consent is lost");
    if (guide.isOverNoviceGuideLevel) {
        Require(player.TextOf("levelIDTxt") == std::to_string(next), "the hall shows another level");
    }

    PlayOn(player);
    const std::string errors = player.log.Drain();
    Require(errors.empty(), errors);
    _exit(0);
}

TEST(KillDeathTest, TheStoreOpensAndHoldsAllThatWasShown) {
    void* const memory =
        mmap(nullptr, sizeof(Shown), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Shown& shown = *new (memory) Shown;
    Random random(FromEnvironment("PLINKORA_SEED", 1));
    std::optional<TempFolder> folder;

    for (int kill = 0; kill < FromEnvironment("PLINKORA_KILLS", 6); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        if (kill % kKillsPerProfile == 0) {
            folder.emplace();
            shown = {};
        }
        const Random chance(random.Next());
        ASSERT_EXIT(PlayUntilKilled(folder->Path(), shown, chance), testing::KilledBySignal(SIGKILL), "");

        // On a copy, so that the next kill can fall into the recovery from this one.
        const TempFolder copy;
        fs::copy(folder->Path(), copy.Path(), fs::copy_options::recursive);
        ASSERT_EXIT(CheckNextStart(copy.Path(), shown), testing::ExitedWithCode(0), "");
    }
    std::cout << "levels passed by the last player: " << shown.passed << "\n";
}

}  // namespace
