#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Each game enumeration specialises this in its own header with
// `static constexpr std::array<std::pair<E, std::string_view>, N> entries`, one entry per member.
// Member names double as resource and preference names, so they are kept exactly as spelled.
template <class E>
struct EnumTable;

template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// The member's name; empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    for (const auto& [member, name] : EnumTable<E>::entries) {
        if (member == value) return name;
    }
    return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [member, memberName] : EnumTable<E>::entries) {
        if (memberName == name) return member;
    }
    return std::nullopt;
}

// Only defined members: numbers between or beyond them give nothing.
template <class E>
std::optional<E> EnumFromInt(int value) {
    for (const auto& entry : EnumTable<E>::entries) {
        if (ToInt(entry.first) == value) return entry.first;
    }
    return std::nullopt;
}
