#pragma once

namespace ZK {

// Inspector mark: shows the marked object as JSON text.
struct ShowJSONAttribute {};

}  // namespace ZK
