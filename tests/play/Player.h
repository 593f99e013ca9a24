// A player of the whole game, for tests: acts through the pointer only, and can look at the board.
// After every frame it checks that no tile is lost or doubled. What it cannot do, it throws.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "driver/Driver.h"
#include "engine/io/Preferences.h"
#include "game/play/GameMainUIView.h"
#include "game/play/PlayParts.h"
#include "puzzle/rules/Moves.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

// What is stored when the game starts.
struct Profile {
    // Otherwise consent is given and every guide is done.
    bool firstRun = false;
    // The first level without a result.
    int reached = 1;
    // Stored on top of the above.
    std::map<std::string, engine::Preferences::Value> preferences;
    bool debug = false;
    uint64_t seed = 1;
    // A store to play on as it is, in place of a new one.
    std::filesystem::path dataFolder;
};

// A level of a test's own, drawn as in "puzzle/rules/DrawnBoard.h".
struct DrawnLevel {
    std::string board;
    int seconds = 100;
    int layers = 1;
    int hintProps = 0, secondProps = 0;
};

// Throws the problem.
void Require(bool condition, const std::string& problem);
// The control is large enough to aim at, and nothing covers its centre.
bool IsReachable(const engine::Ref<engine::Node>& control);

class Player {
public:
    explicit Player(const Profile& profile = {});

    // Ends the program and starts it again on the same data.
    void RestartProgram();
    Driver& Drive() { return *mDriver; }
    // With PLINKORA_SHOTS set to a folder, saves the screen there as NAME.png; otherwise does nothing.
    void Shot(const std::string& name);

    void Wait(double seconds) { mDriver->Wait(seconds); }
    // False when the condition does not hold within that much game time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    // A name is a node's key or the end of its path, such as "DebugGr/chapter". This finds the showing
    // node of that name that is drawn last, or nothing.
    engine::Ref<engine::Node> Find(std::string_view name) const;
    bool Sees(std::string_view name) const { return static_cast<bool>(Find(name)); }
    bool WaitFor(std::string_view name, double seconds = 30);
    std::string TextOf(std::string_view name) const;
    // Waits until the control shows and nothing covers it.
    void Tap(std::string_view name);
    void Tap(const engine::Ref<engine::Node>& control);
    // Zero when absent.
    int Stored(std::string_view key) const { return engine::Preferences::Get().GetInt(key); }

    // From the hall straight to a level, as the level select would; returns when the screen has opened.
    void OpenLevel(int levelID);
    void OpenLevel(const DrawnLevel& level, int levelID = 1);

    const PlayParts& Parts() const;
    const PlayBoard& Table() const { return Parts().puzzle.board; }
    const Board& Cards() const { return Table().Cards(); }
    std::string Drawing() const;
    // The centre of a cell, as the driver counts points.
    engine::Vec2 PointOf(engine::Vec2i cell) const;

    // Presses a tile, sets off, and moves it in so many pointer events, without letting go.
    void Hold(const Drag& drag, int events = 4);
    void Make(const Drag& drag, int events = 4);
    // Until the tiles are dealt and lie still, and no elimination is under way.
    void WaitForRest();
    // Makes the drag and waits for all that it sets off.
    void Play(const Drag& drag);
    // The move that the guide shows, or else the hint's.
    std::optional<Drag> SuggestedDrag() const;
    // Plays it. False when there is none.
    bool PlayHint();
    // To the end of the level, or of the guide's script.
    void FollowHints();

    LogWatch log;
    // A test's own check, after the player's.
    std::function<void()> afterFrame;

private:
    void Start();
    void CheckTiles();

    Profile mProfile;
    std::optional<TempFolder> mFolder;
    std::optional<Driver> mDriver;
    mutable engine::Ref<const GameMainUIView> mScreen;
};
