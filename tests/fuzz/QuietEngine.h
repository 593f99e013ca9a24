// The engine for fuzzers that need one: no display, no sound, and preferences in memory.
#pragma once

#include "engine/Engine.h"

// Started at the first call. It lasts as long as the process.
inline engine::Engine& QuietEngine() {
    static auto& instance =
        *new engine::Engine({.folders = {.store = engine::Folders::Standard("plinkora").store}});
    return instance;
}
