// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The most a record of a run (log lines, sounds played, analytics events) keeps of its latest
// entries: a game left running for days would otherwise fill the memory with them.
inline constexpr std::size_t kKeptTail = 4096;

// Keeps the latest entries of a list that grows for as long as a run lasts. Once it holds twice `kept`
// the older ones go, counted in `cut`, so that appending stays cheap and between `kept` and twice that
// many are kept.
template <typename T>
void KeepTail(std::vector<T>& list, std::uint64_t& cut, std::size_t kept = kKeptTail) {
    if (list.size() < 2 * kept) return;
    const std::size_t gone = list.size() - kept;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(gone));
    cut += gone;
}

}  // namespace engine
