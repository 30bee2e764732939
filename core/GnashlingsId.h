#pragma once

namespace core {

/// The faces of the villain client.
enum class GnashlingsId { none = 0, red = 1, brown = 2, blue = 3 };

}  // namespace core
