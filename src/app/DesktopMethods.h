// The host methods that a desktop can stand in for, having no native code of its own.
#pragma once

// The toast, which is the game's own, the clipboard and the right to write. Does nothing on a phone.
void OfferDesktopMethods();
