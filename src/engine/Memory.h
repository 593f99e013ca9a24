// What the engine can ask of the device's allocator.
#pragma once

namespace engine {

// From now on even blocks the size of a picture stay with the program when they are freed, for any thread
// to use again: fresh pages cost about as much as the decoding that fills them. Call it before threads start.
void ReuseFreedMemory();

// Hands the memory that has been freed back to the system.
void ReturnFreedMemory();

}  // namespace engine
