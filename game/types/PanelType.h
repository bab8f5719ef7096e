/*
 * Lists the panels, ties each to its name and tells which of them need a level in play. The name
 * table serves the lookups in EnumNames.h in both directions, and PanelNeedsLevel works on the
 * member alone, without looking at the current scene.
 */
#pragma once
#include "game/types/EnumNames.h"

// Panels; the member name is the template name.
enum class PanelType : int {
    // Since the name also picks the template, renaming a member means renaming its template and
    // its table row together.
    PanelMonsterGift = 0,
    PanelVideo = 1,
    PanelMagicWandGift = 2,
    PanelSetting = 3,
    PanelLanguage = 4,
    PanelGoldShop = 5,
    PanelLifeShop = 6,
    PanelLevelInfo = 7,
    PanelToolShop = 8,
    PanelPiggyBank = 9,
    PanelQuitLevel = 10,
    PanelPass = 11,
    PanelFail = 12,
    PanelToolUnlock = 13,
    PanelFarmCapacity = 14,
    PanelAnimal = 15,
    PanelSpin = 16,
    PanelAddMove = 17,
    PanelLevelTool = 18,
    PanelBonus = 19,
    PanelDaily = 20,
    PanelQuitGame = 21,
    PanelMoreGame = 22,
    PanelBonusBox = 23,
    PanelBonusBoxOpen = 24,
    PanelRate = 25,
};

template <>
struct EnumTable<PanelType> {
    // One row for each member, 26 for the values 0 to 25. A member left out would still compile,
    // but EnumName would return an empty name for it and EnumFromInt would not accept its number.
    static constexpr std::array<std::pair<PanelType, std::string_view>, 26> entries{{
        {PanelType::PanelMonsterGift, "PanelMonsterGift"},
        {PanelType::PanelVideo, "PanelVideo"},
        {PanelType::PanelMagicWandGift, "PanelMagicWandGift"},
        {PanelType::PanelSetting, "PanelSetting"},
        {PanelType::PanelLanguage, "PanelLanguage"},
        {PanelType::PanelGoldShop, "PanelGoldShop"},
        {PanelType::PanelLifeShop, "PanelLifeShop"},
        {PanelType::PanelLevelInfo, "PanelLevelInfo"},
        {PanelType::PanelToolShop, "PanelToolShop"},
        {PanelType::PanelPiggyBank, "PanelPiggyBank"},
        {PanelType::PanelQuitLevel, "PanelQuitLevel"},
        {PanelType::PanelPass, "PanelPass"},
        {PanelType::PanelFail, "PanelFail"},
        {PanelType::PanelToolUnlock, "PanelToolUnlock"},
        {PanelType::PanelFarmCapacity, "PanelFarmCapacity"},
        {PanelType::PanelAnimal, "PanelAnimal"},
        {PanelType::PanelSpin, "PanelSpin"},
        {PanelType::PanelAddMove, "PanelAddMove"},
        {PanelType::PanelLevelTool, "PanelLevelTool"},
        {PanelType::PanelBonus, "PanelBonus"},
        {PanelType::PanelDaily, "PanelDaily"},
        {PanelType::PanelQuitGame, "PanelQuitGame"},
        {PanelType::PanelMoreGame, "PanelMoreGame"},
        {PanelType::PanelBonusBox, "PanelBonusBox"},
        {PanelType::PanelBonusBoxOpen, "PanelBonusBoxOpen"},
        {PanelType::PanelRate, "PanelRate"},
    }};
};

// Panels that work on the level in play (its score, its board, its moves): they open only over a
// built level of the Game scene.
constexpr bool PanelNeedsLevel(PanelType panel) {
    // Every other panel gives false, PanelFail and PanelQuitLevel among them. A new panel that
    // works on the board has to be added here, as nothing else marks it.
    return panel == PanelType::PanelPass || panel == PanelType::PanelAddMove || panel == PanelType::PanelLevelTool;
}
