#pragma once

#include <cstdint>
#include <vector>

namespace ZK {

// The in-memory byte stream of the save layers.
using Bytes = std::vector<std::uint8_t>;

// Limits of the decode path: a stored value larger than these is treated as
// undecodable instead of being allowed to exhaust memory.
inline constexpr std::size_t kMaxEncodedSaveSize = 64u * 1024u * 1024u;
inline constexpr std::size_t kMaxDecodedSaveSize = 64u * 1024u * 1024u;

}  // namespace ZK
