// Ends this process from outside, at a moment that the test chooses but does not control.
#pragma once

// The system sends SIGKILL after `microseconds`, so it lands between any two instructions. Aborts when no
// timer can be had.
void KillIn(int microseconds);
