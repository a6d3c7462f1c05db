#pragma once

#include <any>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Zorvala::Backend {

/// Work too slow to do while every other request waits, such as stretching a password. A rule asks for its result;
/// the first time, the request's transaction is undone, the work is done outside the lock, and the request runs again
/// and finds it.
class SlowWork {
public:
    /// Passes through the rule to the server; nothing else catches it.
    struct Needed {};

    /// The result of `make` for `key`, which names all that `make` depends on.
    template <class T>
    const T& Result(const std::string& key, std::function<T()> make) {
        if (const auto found = _done.find(key); found != _done.end()) return std::any_cast<const T&>(found->second);
        _pending = [this, key, make = std::move(make)] { _done[key] = make(); };
        throw Needed{};
    }

    /// Does what the last attempt asked for.
    void DoPending() { std::exchange(_pending, {})(); }

private:
    std::map<std::string, std::any> _done;
    std::function<void()> _pending;
};

/// Lets a few pieces of slow work run at once, and a few more wait for their turn, so that a storm of sign-ins cannot
/// take the processors from everyone else's requests. Work beyond those is refused at once, and so is work from an
/// address that holds its share of the places already, so that a storm from one address leaves room for the others.
class SlowWorkGate {
public:
    /// How many run at once: a quarter of the processors, and at least one.
    static size_t AtOnce();
    /// How many may wait for their turn besides.
    static size_t Waiting();
    /// How many of those places, running and waiting, one address may hold once none is free to run: a quarter.
    static size_t PerAddress();

    /// Runs `work` for the address `peer` once its turn has come, on this thread.
    void Run(const std::string& peer, const std::function<void()>& work);

private:
    std::mutex _mutex;
    std::condition_variable _turn;
    size_t _running = 0;
    size_t _queued = 0;
    /// The places that each address holds.
    std::map<std::string, size_t> _held;
};

}  // namespace Zorvala::Backend
