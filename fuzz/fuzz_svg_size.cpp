// The size an SVG file declares (width, height, viewBox): any text gives a
// finite positive size or none.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/render/SvgSize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto s = platform::SvgSize::FromText(text)) {
        if (!std::isfinite(s->x) || !std::isfinite(s->y) || s->x <= 0 || s->y <= 0) __builtin_trap();
    }
    return 0;
}
