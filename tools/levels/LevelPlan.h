// The course of the game: what each level is meant to be, before any tile is dealt.
#pragma once

#include <vector>

#include "Faces.h"
#include "Outline.h"
#include "resources/LevelTable.h"

inline constexpr int kChapters = 30;

struct LevelPlan {
    int chapter = 0;
    int level = 0;
    const Outline* outline = nullptr;
    // A wish: the board's symmetry may move it by one.
    int pairs = 0;
    int layers = 1;
    // The share of random playouts that should clear the level.
    double clearRate = 1;
    Theme theme = Theme::Mahjong;
    int hintProps = 0;
    int undoProps = 0;
    // The keys of a board that the guide's steps fix; empty for a level to be dealt.
    std::vector<int> scripted;

    int Number() const { return (chapter - 1) * kLevelsPerChapter + level; }
};

// Every row of the table in its order: the chapters, then the guide.
std::vector<LevelPlan> PlanLevels();
