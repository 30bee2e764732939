#pragma once

namespace core {

/// The clients who order cakes. `none` is 6, not 0: 0 is no client at all.
enum class ClientsId { Mamwell = 1, Gnashlings = 2, Padrick = 3, Nessa = 4, Tolly = 5, none = 6 };

}  // namespace core
