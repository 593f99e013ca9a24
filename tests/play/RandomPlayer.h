// A player with no manners: good moves mixed with every kind of input at any moment. It watches the game
// meanwhile, and throws at the first thing that is wrong.
#pragma once

#include <deque>

#include "engine/Random.h"
#include "play/Player.h"

class RandomPlayer {
public:
    explicit RandomPlayer(const Profile& profile);

    void Play(int frames);
    // The newest actions, oldest first.
    std::string Story() const;
    Player& Game() { return mPlayer; }

private:
    void Act();
    void GoodMoves();
    void AnyPairingMove();
    void Fail();
    void WildDrag();
    void TapAnywhere();
    void TapControl();
    void HammerControl();
    void HoldOn();
    void SecondFinger();
    void LosePointer();
    void Scroll();
    void BackKey();
    void TypeLevel();
    void Dawdle();
    void GetOn();

    bool OneIn(int times) { return mRandom.Range(0, times) == 0; }
    engine::Vec2 AnyPoint();
    engine::Vec2 AnyCell();
    // One that a press would reach, or nothing. Never a tile.
    engine::Ref<engine::Node> AnyControl();
    void Click(engine::Vec2 point);
    void Note(const std::string& action);

    void CheckFrame();
    void CheckTilesAtRest() const;
    void CheckScreens() const;

    Player mPlayer;
    engine::Random mRandom;
    bool mDebug;
    int mFrame = 0;
    std::deque<std::string> mStory;
    // As the previous frame left them.
    CardList mTiles;
    bool mWasEliminating = false;
};
