#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Base/OrderedMap.h"
#include "Base/Random.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/World.h"

namespace Zorvala {

/// The generator of the list helpers and of nothing else, so that no other draw shifts theirs. Made on first use and
/// seeded by the system; a scripted game seeds it with the game's own.
class ListRandom : public Random {
public:
    using Random::Random;
};

/// Random picks from lists and maps, all drawn from ListRandom, and loops that count.
class ListExtensions {
public:
    /// The default value, and no draw, for an empty list.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return list.empty() ? T{} : World::Get<ListRandom>().Pick(list);
    }

    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list) {
        World::Get<ListRandom>().Shuffle(list);
        return list;
    }

    /// Each item's chance is its share of the weights. Throws when the lists are empty or unequal, or all weights 0.
    template <class T>
    static T WeightedRandomPick(const std::vector<T>& list, const std::vector<double>& weights) {
        return list[WeightedRandomIndex(list.size(), weights)];
    }

    /// The same, for a map from item to weight.
    template <class T>
    static T WeightedRandomPick(const OrderedMap<T, double>& weights) {
        return WeightedRandomPick(weights.Keys(), weights.Values());
    }

    template <class Key, class Value>
    static std::pair<Key, Value> RandomKeyValuePair(const OrderedMap<Key, Value>& dictionary) {
        return RandomElement(std::vector(dictionary.begin(), dictionary.end()));
    }

    template <class Key, class Value>
    static Key RandomKey(const OrderedMap<Key, Value>& dictionary) {
        return RandomElement(dictionary.Keys());
    }

    /// Items that the action appends are visited too.
    template <class T, class Action>
    static void ForEachWithIndex(const std::vector<T>& list, Action action) {
        for (int i = 0; i < std::ssize(list); ++i) action(T(list[i]), i);
    }

    /// Awaits each item's task before the next begins; one that has finished already costs no frame. The list is
    /// shared so that it outlives the waits, and items that the action appends are visited too.
    template <class T, class Action>
    static Task<> ForEachWithIndexAsync(std::shared_ptr<std::vector<T>> list, Action action) {
        for (int i = 0; i < std::ssize(*list); ++i) co_await action(T((*list)[i]), i);
    }

    static void LoopAction(int count, const std::function<void(int)>& action);
    static Task<> LoopActionAsync(int count, std::function<Task<>(int)> action);

    /// The position that a weighted pick among `count` items lands on.
    static size_t WeightedRandomIndex(size_t count, std::span<const double> weights);
};

}  // namespace Zorvala
