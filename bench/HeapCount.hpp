// SPDX-License-Identifier: MIT
#pragma once

namespace epochs::bench {

// Every operator new of the benchmark process so far (AllocationBench.cpp replaces it to count).
long long HeapAllocations();
// Bytes the process holds from operator new now.
long long HeapBytesInUse();
// The most held at once since the last call (or the start), and from now on counting from what is held.
long long TakeHeapPeak();

}  // namespace epochs::bench
