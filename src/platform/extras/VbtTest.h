// A button for trying out the search between markers: a click logs what it finds in a sample.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class VbtTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Started() override;
    void Test01();

    engine::Ref<engine::Button> mBtn1;
};
