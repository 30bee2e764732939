#pragma once
#include <cstdint>

namespace bench_support {

/// Allocations through the global `operator new` since the program started.
uint64_t AllocationCount();

}  // namespace bench_support
