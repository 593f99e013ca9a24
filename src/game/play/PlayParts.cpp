/*
 * Builds the play screen's parts in the order of their declaration, so a part must be declared
 * after those whose finished state its constructor needs.
 */
#include "game/play/PlayParts.h"

PlayParts::PlayParts(const engine::Ref<engine::Node>& root, PlayHost& host)
    : puzzle(root, host),
      area(root, puzzle.board),
      builder(puzzle, area),
      gesture(root, puzzle.board),
      guide(root, puzzle.board, puzzle.propBar, gesture),
      clock(root, guide),
      idleHint(puzzle.board, gesture, guide, clock),
      levelEnd(root, puzzle, area, guide, clock, idleHint),
      replay(root, puzzle, levelEnd),
      opening(root, puzzle.propBar),
      debugPanel(root, puzzle, builder, guide) {}
