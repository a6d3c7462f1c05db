/*
 * Gives each job to an idle thread, else to a new one, else to a queue that the threads empty
 * before they rest. One mutex guards all three, but jobs run outside it.
 */
#include "Backend/Http/Module/WorkerPool.h"

#include <system_error>
#include <utility>

namespace Zorvala::Backend {

void WorkerPool::enqueue(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    if (!_idle.empty()) {
        Idle* idle = _idle.back();
        _idle.pop_back();
        idle->Job = std::move(job);
        idle->Woken.notify_one();
        return;
    }
    if (_threads.size() < _most && !_isShutDown) {
        try {
            // The job is copied here, not moved, because the catch below still has to queue it
            // when no thread can be started.
            _threads.emplace_back([this, job]() mutable { Work(std::move(job)); });
            return;
        } catch (const std::system_error&) {
            // Without another thread the connection waits for one of those there are.
            if (!_threads.empty()) return _waiting.push_back(std::move(job));
            throw;
        }
    }
    _waiting.push_back(std::move(job));
}

void WorkerPool::Work(std::function<void()> job) {
    Idle self;
    for (;;) {
        job();
        std::unique_lock lock(_mutex);
        if (!_waiting.empty()) {
            job = std::move(_waiting.front());
            _waiting.pop_front();
            continue;
        }
        if (_isShutDown) return;
        _idle.push_back(&self);
        self.Woken.wait(lock, [&] { return self.Job || _isShutDown; });
        // The job is looked at before the shutdown, so one handed over just before it still runs.
        if (!self.Job) return;
        job = std::exchange(self.Job, nullptr);
    }
}

void WorkerPool::shutdown() {
    std::vector<std::thread> threads;
    {
        const std::scoped_lock lock(_mutex);
        _isShutDown = true;
        for (Idle* idle : _idle) idle->Woken.notify_one();
        _idle.clear();
        // Joining happens without the lock, which the threads need in order to finish. A second
        // call finds none left.
        threads.swap(_threads);
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace Zorvala::Backend
