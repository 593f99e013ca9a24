/*
 * Turns a currency or a heap's size into a resource path and loads that sprite under the hall's
 * tag.
 */
#include "platform/extras/PictureFactory.h"

#include <algorithm>

#include "config/ResTagConstants.h"
#include "resources/DepthResMgr.h"
#include "util/LogMgr.h"

using engine::Sprite;

namespace {

constexpr int kSmallestHeap = 1;
constexpr int kLargestHeap = 6;

std::shared_ptr<Sprite> Load(const std::string& path) {
    return DepthResMgr::Ins().Load<Sprite>(ResTagConstants::HALL, path);
}

}  // namespace

std::shared_ptr<Sprite> PictureFactory::LoadSprite(MoneyType moneyType) {
    switch (moneyType) {
        case MoneyType::Score: return Load("Picture/Other/积分");
        // Beans as a currency are shown by the smallest heap.
        case MoneyType::Beans: return GetBeansIcon(kSmallestHeap);
    }
    // Reached only by a value that matches neither case, such as a number cast to the enum.
    LogMgr::Ins().LogError(fmt::format("金币类型不存在{}", static_cast<int>(moneyType)));
    return nullptr;
}

std::shared_ptr<Sprite> PictureFactory::GetBeansIcon(int beansType) {
    // Clamping keeps the path within the six heaps: 0 loads beans_1 and 9 loads beans_6.
    return Load(
        fmt::format("Picture/Other/beans/beans_{}", std::clamp(beansType, kSmallestHeap, kLargestHeap)));
}
