#pragma once

namespace core {

/// The deliverers of the Zindles tablet.
enum class ZindlesId { none = 0, Dorrit = 1, Quilla = 2, Brannock = 3, Vellin = 4, Oskett = 5, Mirri = 6, Pavvo = 7, Grumbel = 8 };

}  // namespace core
