/*
 * Defines the animal kinds and feeding states, each with the name table that the lookups in
 * EnumNames.h search.
 */
#pragma once
#include "game/types/EnumNames.h"

// Farm animal kinds; also the key of the animal templates.
enum class AnimalType : int {
    // The number in a name is one above the value: Animal01Chicken is 0 and Animal07Panda is 6.
    Animal01Chicken = 0,
    Animal02Sheep = 1,
    Animal03Cow = 2,
    Animal04Dog = 3,
    Animal05Alpaca = 4,
    Animal06Horse = 5,
    Animal07Panda = 6,
};

template <>
struct EnumTable<AnimalType> {
    // A new kind needs a row here and a larger count. A count above the number of rows would leave
    // a blank row, and EnumFromName would then answer an empty name with value 0.
    static constexpr std::array<std::pair<AnimalType, std::string_view>, 7> entries{{
        {AnimalType::Animal01Chicken, "Animal01Chicken"},
        {AnimalType::Animal02Sheep, "Animal02Sheep"},
        {AnimalType::Animal03Cow, "Animal03Cow"},
        {AnimalType::Animal04Dog, "Animal04Dog"},
        {AnimalType::Animal05Alpaca, "Animal05Alpaca"},
        {AnimalType::Animal06Horse, "Animal06Horse"},
        {AnimalType::Animal07Panda, "Animal07Panda"},
    }};
};

// Where an animal is in its feeding cycle.
enum class AnimalState : int {
    Hungry = 0,
    Collect = 1,
    Producing = 2,
};

template <>
struct EnumTable<AnimalState> {
    static constexpr std::array<std::pair<AnimalState, std::string_view>, 3> entries{{
        {AnimalState::Hungry, "Hungry"},
        {AnimalState::Collect, "Collect"},
        {AnimalState::Producing, "Producing"},
    }};
};
