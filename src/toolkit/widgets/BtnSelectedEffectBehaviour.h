// Shows another sprite on its node's image while it is pressed.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class BtnSelectedEffectBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Created() override;

private:
    std::shared_ptr<engine::Sprite> m_Selected, m_Unselected;
};
