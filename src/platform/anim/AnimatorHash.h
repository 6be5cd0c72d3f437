#pragma once
// The hash that names animator states, tags and parameters.
//
// AnimatorStringToHash(text) is the CRC-32 of the UTF-8 bytes of `text`
// (the IEEE 802.3 / zlib polynomial 0xEDB88320, initial value and final xor
// 0xFFFFFFFF), reinterpreted as a signed 32-bit int. So
// AnimatorStringToHash("Base Layer.Idle") equals zlib's crc32 of those bytes
// cast to int32_t, and the hashes are stable across builds and machines.
//
// A state's full path hash is the hash of "<layer name>.<state name>"
// ("Base Layer.Idle" for the state "Idle" of the layer "Base Layer"); its
// short name hash is the hash of "<state name>"; its tag hash is the hash of
// the tag (the hash of "" for an untagged state).
#include <cstdint>
#include <string_view>

namespace platform {

std::int32_t AnimatorStringToHash(std::string_view text);

}  // namespace platform
