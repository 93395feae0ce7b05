// SPDX-License-Identifier: MIT
#pragma once

namespace epochs::bench {

// Every operator new of the benchmark process so far (AllocationBench.cpp replaces it to count).
long long HeapAllocations();

}  // namespace epochs::bench
