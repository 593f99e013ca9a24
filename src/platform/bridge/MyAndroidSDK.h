// Tells the host of the player's consent, and of the account's registration and logins. It listens from its
// creation on, as the global screen manager may make the account in the very first frame.
#pragma once

#include "engine/scene/Component.h"

class MyAndroidSDK : public engine::Component {
private:
    void Created() override;
};
