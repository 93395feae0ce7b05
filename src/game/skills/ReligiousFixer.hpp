#pragma once

namespace epochs {

// Counts the wonders placed so far; each new wonder takes the next wonder template.
struct ReligiousFixer {
    static inline int activeRelig = 0;
};

}  // namespace epochs
