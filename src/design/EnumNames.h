#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "Checks.h"
#include "HvWinding.h"
#include "Rating.h"
#include "TableValue.h"

// The names under which the design file and the tables write the enumerations.
template <class E>
struct TEnumName {
    E Value;
    std::string_view Name;
};

inline constexpr TEnumName<TConfidence> ConfidenceNames[] = {
    {TConfidence::Exact, "Exact"}, {TConfidence::High, "High"},
    {TConfidence::Medium, "Medium"}, {TConfidence::Low, "Low"}};
inline constexpr TEnumName<TConnection> ConnectionNames[] = {
    {TConnection::Star, "Star"}, {TConnection::Zigzag, "Zigzag"}, {TConnection::Delta, "Delta"}};
inline constexpr TEnumName<TMetal> MetalNames[] = {
    {TMetal::Copper, "Copper"}, {TMetal::Aluminium, "Aluminium"}};
inline constexpr TEnumName<TDesignKind> DesignKindNames[] = {
    {TDesignKind::Transformer, "Transformer"}, {TDesignKind::AutoTransformer, "AutoTransformer"}};
inline constexpr TEnumName<TTapRounding> TapRoundingNames[] = {
    {TTapRounding::Up, "Up"}, {TTapRounding::Nearest, "Nearest"}};
inline constexpr TEnumName<TCheckLevel> CheckLevelNames[] = {
    {TCheckLevel::Passed, "Passed"}, {TCheckLevel::Warning, "Warning"}, {TCheckLevel::Failed, "Failed"}};

template <class E, std::size_t N>
constexpr std::string_view NameOf(const TEnumName<E> (&names)[N], E value)
{
    for (const auto& name : names)
        if (name.Value == value)
            return name.Name;
    return {};
}

template <class E, std::size_t N>
constexpr std::optional<E> ValueNamed(const TEnumName<E> (&names)[N], std::string_view text)
{
    for (const auto& name : names)
        if (name.Name == text)
            return name.Value;
    return std::nullopt;
}
