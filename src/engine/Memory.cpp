#include "engine/Memory.h"

#include <malloc.h>

namespace engine {

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace engine
