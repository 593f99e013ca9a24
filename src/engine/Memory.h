// What the engine can ask of the device's allocator.
#pragma once

namespace engine {

// Hands the memory that has been freed back to the system.
void ReturnFreedMemory();

}  // namespace engine
