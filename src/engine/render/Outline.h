// The active nodes in drawing order, each with where it lies and what it inherits.
#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Node;

struct SortKey {
    int layer = 0, order = 0;

    auto operator<=>(const SortKey&) const = default;
};

// What a node passes down to its children.
struct DrawState {
    float alpha = 1;
    std::optional<Rect> clip;
    SortKey sortKey;
    bool sorted = false;
    bool takesHits = true;
};

class Outline {
public:
    struct Entry {
        Node* node;
        Affine world;
        Rect rect;
        DrawState state;
    };

    // The entries hold until the scene changes.
    const std::vector<Entry>& Build();

private:
    void Add(Node& node, const Affine& parentWorld, const Rect& parentRect, DrawState state);

    std::vector<Entry> mEntries;
};

}  // namespace engine
