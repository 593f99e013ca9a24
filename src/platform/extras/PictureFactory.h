// The pictures of the currencies, cached with the hall's resources.
#pragma once

#include <memory>

#include "config/InfoRecords.h"

class PictureFactory {
public:
    // Logs an error and answers nothing for a currency that is not known.
    static std::shared_ptr<engine::Sprite> LoadSprite(MoneyType moneyType);
    // A heap of beans, from 1, the smallest, to 6. Any other size is taken as the nearest.
    static std::shared_ptr<engine::Sprite> GetBeansIcon(int beansType);
};
