#pragma once
// The size an SVG document declares for itself (its root element's width and
// height, or its viewBox), read without drawing it, so runs without a
// renderer lay out art at the same size as runs with one.
//
// Contract: returns nothing for a file that cannot be read, has no <svg>
// element, or whose size is missing, zero or given in units other than
// plain numbers or "px".
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class SvgSize {
public:
    static std::optional<Vec2> FromText(std::string_view svg);
    static std::optional<Vec2> FromFile(const std::filesystem::path& file);
};

}  // namespace platform
