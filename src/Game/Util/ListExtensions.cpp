/*
 * Runs counted loops and turns one random draw into a weighted index.
 */
#include "Game/Util/ListExtensions.h"

namespace Zorvala {

void ListExtensions::LoopAction(int count, const std::function<void(int)>& action) {
    // An empty action makes this do nothing, whereas LoopActionAsync throws on its first call to
    // one.
    for (int i = 0; action && i < count; ++i) action(i);
}

Task<> ListExtensions::LoopActionAsync(int count, std::function<Task<>(int)> action) {
    for (int i = 0; i < count; ++i) co_await action(i);
}

size_t ListExtensions::WeightedRandomIndex(size_t count, std::span<const double> weights) {
    if (count == 0 || count != weights.size()) throw std::invalid_argument("Invalid arguments.");

    const double target = std::accumulate(weights.begin(), weights.end(), 0.0) * World::Get<ListRandom>().Fraction();
    double runningTotal = 0;
    for (size_t i = 0; i < count; ++i) {
        runningTotal += weights[i];
        // Weights 1 and 3 with a fraction of 0.5 give a target of 2, which passes 1 and lands on
        // index 1. The strict comparison keeps an item of weight 0 from being picked.
        if (target < runningTotal) return i;
    }
    throw std::logic_error("Unexpected error occurred while selecting a weighted random element.");
}

}  // namespace Zorvala
