// The directions of a drag. Up is toward row 0, which is positive y on the canvas.
#pragma once

#include <array>
#include <string_view>

#include "engine/Math.h"

enum class DragDirection { None, Up, Down, Left, Right, UpOrDown, LeftOrRight };

// In the order in which the hint search tries them.
inline constexpr std::array kDragDirections = {DragDirection::Up, DragDirection::Down, DragDirection::Left,
                                               DragDirection::Right};

constexpr bool IsHorizontal(DragDirection dir) {
    return dir == DragDirection::Left || dir == DragDirection::Right;
}

constexpr bool IsVertical(DragDirection dir) {
    return dir == DragDirection::Up || dir == DragDirection::Down;
}

// One cell in the direction, as (columns, rows); zero for anything but the four directions.
inline engine::Vec2i CellStep(DragDirection dir) {
    switch (dir) {
        case DragDirection::Up: return {0, -1};
        case DragDirection::Down: return {0, 1};
        case DragDirection::Left: return {-1, 0};
        case DragDirection::Right: return {1, 0};
        default: return {0, 0};
    }
}

constexpr std::string_view ToString(DragDirection dir) {
    constexpr std::string_view kNames[] = {"None", "Up", "Down", "Left", "Right", "UpOrDown", "LeftOrRight"};
    return kNames[static_cast<int>(dir)];
}
