// Building the level with the most tiles on the open play screen. It should take under 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>

#include "app/Launch.h"
#include "config/MessageDef.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "engine/Console.h"
#include "game/GameModel.h"
#include "kernel/Body.h"
#include "kernel/DarvekFacade.h"
#include "kernel/EventMsgMgr.h"
#include "puzzle/rules/CommonConfig.h"

namespace {

LevelPlace FullestLevel() {
    LevelPlace fullest;
    size_t most = 0;
    for (const auto& [chapter, rows] : GameModel::Ins().mChapterData) {
        for (const auto& row : rows) {
            const size_t tiles =
                row.matrixLayerParam.size() *
                std::ranges::count_if(row.matrixFixedCardLayout, [](int key) { return key != kEmptyKey; });
            if (tiles > std::exchange(most, std::max(most, tiles))) fullest = {chapter, row.custom};
        }
    }
    return fullest;
}

void BuildLargestLevel(benchmark::State& state) {
    const auto console = engine::Console::SetSink([](engine::LogLevel, std::string_view) {});
    {
        // With no folders but the store, nothing of the user's is read or written.
        engine::Engine engine({.folders = {.store = engine::Folders::Standard("plinkora").store}});
        // Before the start, when the screen reads it; the guide would put its own level in this one's place.
        GameModel::Ins().SetNoviceGuideRecord("Two", true);
        GameModel::Ins().SetNoviceGuideRecord("Over", true);
        StartGame({});
        const auto [chapter, customs] = FullestLevel();
        DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::SHOW_GAMEMAIN_VIEW,
                                             Body::ValueParamsFactory({chapter, customs}));
        for (auto _ : state) {
            EventMsgMgr::Ins().SendEvent(MessageDef::START_NEW_GAME, {chapter, customs});
            // The frame frees the previous level's tiles.
            engine.Step(0);
        }
    }
    engine::Console::SetSink(console);
}
BENCHMARK(BuildLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
