/*
 * Defines the interface languages and the table that turns a stored name back into a member.
 */
#pragma once
#include "game/types/EnumNames.h"

// Interface languages; the member name is what the preferences store keeps.
enum class LanguageType : int {
    // The values run from 0 to 19 without gaps, so EnumFromInt gives nothing for 20.
    English = 0,
    Spanish = 1,
    Portuguese = 2,
    Arabic = 3,
    French = 4,
    Japanese = 5,
    German = 6,
    Korean = 7,
    Chinese = 8,
    Hindi = 9,
    Russian = 10,
    Italian = 11,
    Indonesian = 12,
    Turkey = 13,
    Netherlands = 14,
    Swedish = 15,
    Romanian = 16,
    Polish = 17,
    Greek = 18,
    Hungarian = 19,
};

template <>
struct EnumTable<LanguageType> {
    // The spelling must match exactly: "Turkey" is found, "Turkish" gives nothing. Changing a name
    // here means that a preference saved under the old one no longer resolves, so a new language
    // should add a row and raise the count, leaving the existing names as they are.
    static constexpr std::array<std::pair<LanguageType, std::string_view>, 20> entries{{
        {LanguageType::English, "English"},
        {LanguageType::Spanish, "Spanish"},
        {LanguageType::Portuguese, "Portuguese"},
        {LanguageType::Arabic, "Arabic"},
        {LanguageType::French, "French"},
        {LanguageType::Japanese, "Japanese"},
        {LanguageType::German, "German"},
        {LanguageType::Korean, "Korean"},
        {LanguageType::Chinese, "Chinese"},
        {LanguageType::Hindi, "Hindi"},
        {LanguageType::Russian, "Russian"},
        {LanguageType::Italian, "Italian"},
        {LanguageType::Indonesian, "Indonesian"},
        {LanguageType::Turkey, "Turkey"},
        {LanguageType::Netherlands, "Netherlands"},
        {LanguageType::Swedish, "Swedish"},
        {LanguageType::Romanian, "Romanian"},
        {LanguageType::Polish, "Polish"},
        {LanguageType::Greek, "Greek"},
        {LanguageType::Hungarian, "Hungarian"},
    }};
};
