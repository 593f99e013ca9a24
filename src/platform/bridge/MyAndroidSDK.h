// Tells the host of the player's consent, and of the account's registration and logins. It listens from its
// first frame on.
#pragma once

#include "engine/scene/Component.h"

class MyAndroidSDK : public engine::Component {
private:
    void Started() override;
};
