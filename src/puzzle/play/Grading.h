// Grades each step of eliminations that a press causes, and floats a badge over its tiles.
#pragma once

#include "puzzle/play/PlayBoard.h"

// For one pair at once, two pairs, and more.
enum class EffectType { Combo, Cool, Perfect };

// How often each grade has come up during one press. Every graded step counts as a combo too.
struct EliminateTypeCount {
    static constexpr int kMost = 5;

    int comboNum = 0;
    int coolNum = 0;
    int perfectNum = 0;

    void ClearData() { *this = {}; }
    void AddComboNum() { Raise(comboNum); }
    void AddCoolNum() { Raise(coolNum); }
    void AddPerfectNum() { Raise(perfectNum); }
    int Of(EffectType grade) const;

private:
    static void Raise(int& count) { count += count < kMost; }
};

class Grading {
public:
    Grading(const engine::Ref<engine::Node>& root, PlayBoard& board);

    void PlaySpecialAllayEffectByAllayCards(const CardList& allayCards);

    EliminateTypeCount mEliminateType;

private:
    engine::Vec2 GetSpecialAllayEffectPos(const CardList& allayCards, EffectType grade) const;
    void AllaySpecialEffectAnim(engine::Vec2 pos, EffectType grade);
    std::string GetSpecialEffectSpriteNameByType(EffectType grade) const;

    PlayBoard& mBoard;
    engine::Ref<engine::Node> mTopBar;
};
