/*
 * Wires the parts together by reference. Members are built in declaration order, so a part must be
 * declared after those it is handed.
 */
#include "puzzle/play/Puzzle.h"

Puzzle::Puzzle(const engine::Ref<engine::Node>& root, PlayHost& host)
    : board(root),
      propBar(root, host, board, history),
      elimination(root, host, board, propBar),
      grading(root, board),
      commit(board, history, elimination, grading),
      input(host, board, history, elimination, grading, commit),
      props(host, board, history, propBar, elimination, input),
      autoPlay(board, history, elimination) {}
