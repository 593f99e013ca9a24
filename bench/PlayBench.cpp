// The play screen on the largest board, worked through the pointer.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

#include "config/MessageDef.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/sdl/PixelPainter.h"
#include "game/GameModel.h"
#include "kernel/EventMsgMgr.h"
#include "play/Player.h"
#include "puzzle/rules/CardHelp.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kPixelScale = 0.75f;

// Of the levels with the most tiles, the one with the most chain waves.
LevelPlace LargestLevel() {
    std::pair<size_t, size_t> most;
    LevelPlace largest;
    for (const auto& [chapter, rows] : GameModel::Ins().mChapterData) {
        for (const auto& row : rows) {
            Board board = MakeBoard(row.matrixCardLayout[0], row.matrixFixedCardLayout);
            std::pair<size_t, size_t> size{CardHelp::GetCanAllayList(board).size(), 0};
            while (const auto drag = HintedDrag(board)) size.second += PlayDrag(board, *drag)->waves.size();
            if (size > most) std::tie(most, largest) = std::pair(size, LevelPlace{chapter, row.custom});
        }
    }
    return largest;
}

// One for all benchmarks, since a process has one game.
struct Table {
    static Table& Get() {
        static auto& table = *new Table;
        return table;
    }

    Table() { player.OpenLevel(level.LevelID()); }

    void Restart() {
        EventMsgMgr::Ins().SendEvent(MessageDef::START_NEW_GAME, {level.chapter, level.customs});
    }

    Player player{{.reached = 300}};
    LevelPlace level = LargestLevel();
};

void BuildLargestLevel(benchmark::State& state) {
    Table& table = Table::Get();
    for (auto _ : state) {
        table.Restart();
        state.PauseTiming();
        table.player.Drive().Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(200);

// Logic, layout and batching of every frame in which a chain is under way. Only the counters matter.
void FramesDuringAChain(benchmark::State& state) {
    Table& table = Table::Get();
    Player& player = table.player;
    std::vector<double> milliseconds;
    size_t drawCalls = 0;
    for (auto _ : state) {
        table.Restart();
        player.WaitForRest();
        const auto playersChecks = std::exchange(player.Drive().afterFrame, nullptr);
        while (const auto drag = HintedDrag(Snapshot(player.Cards()))) {
            player.Make(*drag);
            while (player.Table().IsResolving()) {
                const Clock::time_point start = Clock::now();
                player.Drive().Step();
                const size_t batches = Screen::Get().Compose(kPixelScale).batches.size();
                const std::chrono::duration<double, std::milli> took = Clock::now() - start;
                if (!player.Table().activity.autoAllayProtect) continue;
                milliseconds.push_back(took.count());
                drawCalls = std::max(drawCalls, batches);
            }
        }
        player.Drive().afterFrame = playersChecks;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["median_ms"] = milliseconds.at(milliseconds.size() / 2);
    state.counters["p99_ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(FramesDuringAChain)->Unit(benchmark::kMillisecond)->Iterations(10);

// The board drawn whole by the processor, as a window without a graphics card draws a new screen: at the
// scale of a window 1260 pixels tall, into a window's own pixels.
void DrawTheBoardWhole(benchmark::State& state) {
    constexpr float kTallWindowScale = 1260.0f / 1280;
    Table& table = Table::Get();
    table.Restart();
    table.player.WaitForRest();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const sdl::Subsystem video{SDL_INIT_VIDEO, "draw off screen"};
    const Vec2i size = Screen::Get().Size() * kTallWindowScale + 0.5f;
    const auto window =
        sdl::Own(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN), "open a window");
    sdl::PixelPainter painter(window.get());
    const DrawList frame = Screen::Get().Compose(kTallWindowScale);
    painter.Present(frame, kTallWindowScale, {0, 0});
    for (auto _ : state) {
        painter.Forget();
        painter.Present(frame, kTallWindowScale, {0, 0});
    }
}
BENCHMARK(DrawTheBoardWhole)->Unit(benchmark::kMillisecond)->Iterations(50);

// How many frames after the one that takes a pointer move the tile is drawn under the pointer.
void PointerToTile(benchmark::State& state) {
    constexpr int kGiveUpAfter = 60;
    Table& table = Table::Get();
    Player& player = table.player;
    int late = 0;
    for (auto _ : state) {
        table.Restart();
        player.WaitForRest();
        const Drag drag = HintedDrag(Snapshot(player.Cards())).value();
        const Ref<Node> tile = player.Cards()[drag.cell]->CardObj();
        player.Hold(drag, 1);
        while (Length(Driver::CenterOf(*tile) - player.PointOf(drag.Target())) > 0.5f &&
               ++late < kGiveUpAfter) {
            player.Drive().Step();
        }
        player.Drive().Up();
    }
    state.counters["frames_late"] = late;
}
BENCHMARK(PointerToTile)->Unit(benchmark::kMillisecond)->Iterations(1);

// How long a full time bar lasts when frames come unevenly, as a real window's do: mostly a 60th of a second
// give or take a few milliseconds, and now and then a long one. Against the level's own time, it should end
// late by less than the longest frame, and never early. The start is read off the bar at its first tick.
void LevelClockAtUnevenFrames(benchmark::State& state) {
    constexpr double kJitter = 0.003, kLongFrame = 0.05;
    constexpr int kLongFrameEvery = 50;
    Table& table = Table::Get();
    Player& player = table.player;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> jitter(-kJitter, kJitter);
    double latest = -1e9, earliest = 1e9;
    for (auto _ : state) {
        table.Restart();
        player.WaitForRest();
        const LevelClock& clock = player.Parts().clock;
        // A clock left running by an earlier level drains from this level's start; otherwise the first pair
        // starts it, and its refill is lost on a full bar.
        if (clock.Fill() == 1) player.Make(HintedDrag(Snapshot(player.Cards())).value());
        std::optional<double> started;
        for (int frame = 1; clock.Fill() > 0; ++frame) {
            player.Drive().Step(frame % kLongFrameEvery ? Driver::kFrame + jitter(random) : kLongFrame);
            if (!started && clock.Fill() < 1)
                started = Time::Game() - (1 - static_cast<double>(clock.Fill())) * clock.FullBarSeconds();
        }
        const double over = Time::Game() - *started - clock.FullBarSeconds();
        latest = std::max(latest, over);
        earliest = std::min(earliest, over);
    }
    state.counters["latest_ms"] = latest * 1000;
    state.counters["earliest_ms"] = earliest * 1000;
    state.SetLabel(fmt::format("to reach: ends 0 to {:.0f} ms late", kLongFrame * 1000));
}
BENCHMARK(LevelClockAtUnevenFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
