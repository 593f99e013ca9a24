// How many threads can run at once: the processors that this process may run on. A process confined to a
// few of the machine's processors gains nothing from more threads than those, and its frames wait on them.
#pragma once

namespace engine {

// At least 1.
int UsableProcessors();

}  // namespace engine
