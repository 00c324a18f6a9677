#include "frame/popup_layout.h"

#include <array>

namespace {

constexpr std::array<PopupWindowLayout, 9> kLayouts{{
    kDefaultPopupWindow, // unused: type 0 is "no popup"
    {-35, 380, 472},     // 1 class select
    {-39, 380, 610},     // 2 shop
    {-160, 360, 340},    // 3 leave-table confirmation
    {-70, 380, 440},     // 4 options
    {-160, 360, 340},    // 5 exit confirmation
    {0, 400, 240},       // 6 short message
    {0, 380, 300},       // 7 review request
    {0, 360, 500},       // 8 class information
}};

} // namespace

std::string shopProductPicture(int product) {
    return "shop/Buy" + std::to_string(product + 1) + ".webp";
}

PopupWindowLayout popupWindowLayout(int type) {
    if (type >= 1 && type < static_cast<int>(kLayouts.size()))
        return kLayouts[static_cast<std::size_t>(type)];
    return kDefaultPopupWindow;
}
