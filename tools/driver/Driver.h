// The whole game, from the first scene on, with no window and a stepped clock. Points are screen units
// from the top left.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"

class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    // `adjust` may change the engine's options. Throws when the game cannot start.
    explicit Driver(const LaunchOptions& launch, uint64_t seed = 1,
                    const std::function<void(engine::EngineOptions&)>& adjust = {});

    // Once the game has asked to quit, no more frames run.
    void Step(double seconds = kFrame);
    void Wait(double seconds);
    // Each of these is one event and then one frame.
    void Down(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Up();
    void Back();
    // Text for the focused field, then Enter.
    void Type(const std::string& text);
    void Shot(const std::filesystem::path& file);

    // Runs one command line and answers one line of JSON.
    std::string Execute(const std::string& line);

    // Turns a world point into one of the driver's, and back.
    static engine::Vec2 Flip(engine::Vec2 point);
    static engine::Vec2 CenterOf(const engine::Node& node) { return Flip(node.WorldRect().Center()); }

    // Called after every frame.
    std::function<void()> afterFrame;

private:
    engine::Engine mEngine;
};
