// The fixture for tests that need a running engine: an empty scene, the built store, a data folder of
// its own, a stepped clock and a fixed seed.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/io/FileSource.h"
#include "engine/scene/Node.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // `adjust` may change the options before the engine starts.
    explicit EngineTest(const std::function<void(engine::EngineOptions&)>& adjust = {});

    // Shuts the engine down and starts a new one on the same data folder. Singletons stay as they are.
    void RestartEngine();

    void Step(int frames = 1);
    void Wait(double seconds);
    // Steps until the condition holds; false when it does not within that much game time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    // For what another thread or a server does: runs frames of no length, so that no game time passes.
    // False when the condition does not hold within many real seconds.
    bool AwaitWorkers(const std::function<bool()>& condition);

    // Pointer events in world space (from the bottom left), each followed by a frame.
    void Press(engine::Vec2 at);
    void MoveTo(engine::Vec2 to);
    void Release();
    void Click(engine::Vec2 at);
    void Click(const engine::Ref<engine::Node>& node) { Click(node->WorldRect().Center()); }
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    // Text for the focused field, then Enter.
    void Type(const std::string& text);

    // Puts a file, named with its suffix, over the built-in store.
    void AddFile(const std::string& name, std::string content);
    // A canvas that covers the screen, made on first use.
    engine::Ref<engine::Node> TestCanvas();
    // A copy, under that canvas, of the template given as JSON.
    engine::Ref<engine::Node> Build(const std::string& json);

    // With PLINKORA_SHOTS set to a folder, saves the screen there as NAME.png; otherwise does nothing.
    void Shot(const std::string& name);

    LogWatch mLog;
    TempFolder mFolder;
    // The names of the clips started so far.
    std::vector<std::string> mSounds;

private:
    void StartEngine();

    std::function<void(engine::EngineOptions&)> mAdjust;
    std::shared_ptr<engine::MemorySource> mFiles = std::make_shared<engine::MemorySource>();
    std::unique_ptr<engine::Engine> mEngine;
    engine::Ref<engine::Node> mCanvas;
    int mBuilt = 0;
};
