#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Zorvala::Backend {

/// Serves connections on up to `most` threads, made only when every thread made so far is busy. A thread that has
/// finished waits for the next connection, and the one that finished last is given it, so that only as many threads
/// are made, and only as many allocator arenas filled, as there were connections at once. Connections that come while
/// `most` are busy wait their turn, in the order they came.
class WorkerPool final : public httplib::TaskQueue {
public:
    explicit WorkerPool(size_t most) : _most(most) {}
    ~WorkerPool() override { shutdown(); }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> job) override;
    /// Lets the waiting connections be served, then ends every thread.
    void shutdown() override;

private:
    /// A thread waiting for a connection, which is handed to it directly.
    struct Idle {
        std::condition_variable Woken;
        std::function<void()> Job;
    };

    void Work(std::function<void()> job);

    const size_t _most;
    std::mutex _mutex;
    std::vector<Idle*> _idle;
    std::deque<std::function<void()>> _waiting;
    std::vector<std::thread> _threads;
    bool _isShutDown = false;
};

}  // namespace Zorvala::Backend
