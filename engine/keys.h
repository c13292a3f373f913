// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys that name settings and their values, in one place: the project
// file, the command line's options, its CSV and JSON output and its messages
// all spell them from here. A pile type's key is in its catalogue row
// (pile.h), a method's in its method row (capacity.h).

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarvik::depth {

// A setting as the project file's "settings" (or "pile") object names it and
// as the command line's option does.
struct SettingKey {
    QLatin1StringView file;
    QLatin1StringView option;
};

inline constexpr SettingKey kPileTypeKey{QLatin1StringView("type"), QLatin1StringView("pile")};
inline constexpr SettingKey kMethodsKey{QLatin1StringView("methods"), QLatin1StringView("method")};
inline constexpr SettingKey kPointNKey{QLatin1StringView("point_n"), QLatin1StringView("point-n")};
inline constexpr SettingKey kFactorsKey{QLatin1StringView("factors"), QLatin1StringView("factors")};
inline constexpr SettingKey kNCapKey{QLatin1StringView("n_cap"), QLatin1StringView("n-cap")};
inline constexpr SettingKey kFsKey{QLatin1StringView("fs"), QLatin1StringView("fs")};
// The base cleaning of bored piles declared specified and checked (a
// setting), the pile's structural working load in kN (the "pile" object), the
// target load in kN and the hold depth of the recommended length in m (the
// project file's top level).
inline constexpr SettingKey kBaseCleaningKey{QLatin1StringView("base_cleaning"),
                                             QLatin1StringView("base-cleaning")};
inline constexpr SettingKey kStructuralLoadKey{QLatin1StringView("structural_load"),
                                               QLatin1StringView("structural-load")};
inline constexpr SettingKey kTargetKey{QLatin1StringView("target_load"),
                                       QLatin1StringView("target")};
inline constexpr SettingKey kHoldDepthKey{QLatin1StringView("hold_depth"),
                                          QLatin1StringView("hold-depth")};
// The foundation plan's settings (engine/planinputs.h), as the project file's
// "plan" "settings" object and tarvik-cli plan's options name them. The hold
// depth is kHoldDepthKey.
inline constexpr SettingKey kCutOffKey{QLatin1StringView("cutoff"), QLatin1StringView("cutoff")};
inline constexpr SettingKey kCapHeightKey{QLatin1StringView("cap_height"),
                                          QLatin1StringView("cap-height")};
inline constexpr SettingKey kEdgeDistanceKey{QLatin1StringView("edge_distance"),
                                             QLatin1StringView("edge-distance")};
inline constexpr SettingKey kCapWeightKey{QLatin1StringView("cap_weight"),
                                          QLatin1StringView("cap-weight")};
inline constexpr SettingKey kCapPriceKey{QLatin1StringView("cap_price"),
                                         QLatin1StringView("cap-price")};
inline constexpr SettingKey kPileCostKey{QLatin1StringView("pile_cost"),
                                         QLatin1StringView("pile-cost")};
inline constexpr SettingKey kBasisKey{QLatin1StringView("basis"), QLatin1StringView("by")};
inline constexpr SettingKey kEfficiencyKey{QLatin1StringView("efficiency"),
                                           QLatin1StringView("efficiency")};
inline constexpr SettingKey kSpacingFactorKey{QLatin1StringView("spacing_factors"),
                                              QLatin1StringView("spacing-factor")};
// The section's shape and sizes (the project file's "pile" object).
inline constexpr QLatin1StringView kShapeKey("shape");
inline constexpr QLatin1StringView kSizeKey("size");
inline constexpr QLatin1StringView kPerimeterKey("perimeter");
inline constexpr QLatin1StringView kAreaKey("area");
// The command line's value of --n-cap for no cap (the project file: null).
inline constexpr QLatin1StringView kNoCapKey("none");
// The command line's value of --method for every method.
inline constexpr QLatin1StringView kAllMethodsKey("all");

// A value with its key.
template <typename T> struct KeyedValue {
    T value;
    const char* key;
};

// The rows of a key table (or of the pile catalogue and the method table):
// the value of a row, so that one set of lookups serves them all.
template <typename T> constexpr T ValueOf(const KeyedValue<T>& row)
{
    return row.value;
}

// The key of a value in a table.
template <typename Table, typename T> const char* KeyIn(const Table& table, T value)
{
    for (const auto& row : table)
        if (ValueOf(row) == value)
            return row.key;
    return "";
}

// The value of a key in a table, compared exactly (or ignoring case);
// nullopt for any other text.
template <typename Table>
auto ValueIn(const Table& table, QStringView key, Qt::CaseSensitivity cs = Qt::CaseSensitive)
    -> std::optional<decltype(ValueOf(table[0]))>
{
    for (const auto& row : table)
        if (key.compare(QLatin1StringView(row.key), cs) == 0)
            return ValueOf(row);
    return std::nullopt;
}

// The keys of a table in its order, joined: "tip, below" or "tip|below".
template <typename Table> QString KeysIn(const Table& table, QStringView separator)
{
    QString text;
    for (const auto& row : table) {
        if (!text.isEmpty())
            text += separator;
        text += QLatin1StringView(row.key);
    }
    return text;
}

} // namespace tarvik::depth
