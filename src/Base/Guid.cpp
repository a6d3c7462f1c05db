#include "Base/Guid.h"

#include <random>

namespace Zorvala {

std::string NewGuid() {
    // Not the game's generator: making an identity must not shift the draws of a seeded run.
    thread_local std::mt19937_64 generator{std::random_device{}()};

    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    uint64_t bits = 0;
    for (char& digit : guid) {
        if (digit != 'x') continue;
        if (bits == 0) bits = generator();
        digit = "0123456789abcdef"[bits & 15];
        bits >>= 4;
    }
    return guid;
}

}  // namespace Zorvala
