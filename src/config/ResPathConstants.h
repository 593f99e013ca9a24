// The paths of shared resources.
#pragma once

struct ResPathConstants {
    static constexpr auto TIP_RES = "Common/Res/Templates/UI/Global/Item/Tip";
    static constexpr auto Gray_Material_Path = "Common/Res/Materials/Gray";
    static constexpr auto Chip_Template_Path = "Common/Res/Templates/Item/ItemChip";
    static constexpr auto RawImage_CommonTabBg_Path =
        "Common/Res/Templates/UI/Global/Background/RawImage_CommonTabBg";
};

struct FontConstants {
    static constexpr auto WinFont_Common = "Common/Res/Font/WinFont/WinCommonFont";
    static constexpr auto LoseFont_Common = "Common/Res/Font/LoseFont/LoseCommonFont";
};
