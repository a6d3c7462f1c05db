/*
 * Runs decoding jobs on a fixed set of threads, fed from two queues. Add queues a job; Serve picks
 * it through Next, runs it with the mutex released and leaves the levels in the job for Take. The
 * mutex guards job states, both queues and the counts, and _changed wakes idle threads as well as
 * callers waiting in Take.
 */
#include "Engine/Render/DecodeQueue.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace Zorvala {
namespace {

constexpr int kSharedThreads = 2;

/// Once: what it holds, such as the codec, is let go with it. Failing, it has no levels, as a broken picture has none.
DecodeQueue::Levels Run(DecodeQueue::Work& work) {
    DecodeQueue::Levels levels;
    try {
        levels = std::exchange(work, nullptr)();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // The texture names the picture as broken.
    }
    return levels;
}

}  // namespace

class DecodeQueue::Job {
public:
    enum class State { Waiting, Running, Done, Cancelled };

    explicit Job(Work work, bool isDrawn) : _work(std::move(work)), _isDrawn(isDrawn) {}

private:
    friend class DecodeQueue;

    Work _work;
    // Also tells which queue a waiting job is in, so Hurry changes it together with the move; Take
    // and Cancel rely on it to find the job.
    bool _isDrawn;
    State _state = State::Waiting;
    Levels _levels;
};

DecodeQueue::DecodeQueue(int threads) : _threadCount(threads) {
    _threads.reserve(threads);
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Serve(); });
}

// Threads finish the job they are on and then leave; jobs still waiting are not run by them.
DecodeQueue::~DecodeQueue() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

DecodeQueue& DecodeQueue::Shared() {
    static DecodeQueue queue(kSharedThreads);
    return queue;
}

std::shared_ptr<DecodeQueue::Job> DecodeQueue::Add(Work work, bool isDrawn) {
    auto job = std::make_shared<Job>(std::move(work), isDrawn);
    {
        const std::scoped_lock lock(_mutex);
        (isDrawn ? _drawn : _ahead).push_back(job);
    }
    // Wakes all, because callers in Take wait on the same condition and a single wake-up could go
    // to one of them instead of an idle thread.
    _changed.notify_all();
    return job;
}

void DecodeQueue::Hurry(Job& job) {
    {
        const std::scoped_lock lock(_mutex);
        if (job._isDrawn || job._state != Job::State::Waiting) return;
        const auto found = std::ranges::find(_ahead, &job, &std::shared_ptr<Job>::get);
        if (found == _ahead.end()) return;
        job._isDrawn = true;
        _drawn.push_back(std::move(*found));
        _ahead.erase(found);
    }
    _changed.notify_all();
}

bool DecodeQueue::IsDone(const Job& job) const {
    const std::scoped_lock lock(_mutex);
    return job._state == Job::State::Done || job._state == Job::State::Cancelled;
}

DecodeQueue::Levels DecodeQueue::Take(Job& job) {
    std::unique_lock lock(_mutex);
    if (job._state == Job::State::Waiting) {
        std::erase_if(job._isDrawn ? _drawn : _ahead, [&](const auto& each) { return each.get() == &job; });
        // Set before unlocking, so that Cancel refuses the job while it runs here. _running does
        // not count it, as it takes up none of the queue's threads.
        job._state = Job::State::Running;
        lock.unlock();
        Levels levels = Run(job._work);
        lock.lock();
        job._state = Job::State::Done;
        return levels;
    }
    _changed.wait(lock, [&] { return job._state != Job::State::Running; });
    // The levels are moved out, so a second call gets none, and neither does a call for a
    // cancelled job.
    return std::move(job._levels);
}

bool DecodeQueue::Cancel(Job& job) {
    const std::scoped_lock lock(_mutex);
    if (job._state == Job::State::Running) return false;
    if (job._state == Job::State::Waiting) {
        std::erase_if(job._isDrawn ? _drawn : _ahead, [&](const auto& each) { return each.get() == &job; });
    }
    job._state = Job::State::Cancelled;
    job._levels.clear();
    return true;
}

bool DecodeQueue::HasRoomAhead() const {
    const std::scoped_lock lock(_mutex);
    return _running < _threadCount && _drawn.empty() && _ahead.empty() && _runningAhead == 0;
}

std::shared_ptr<DecodeQueue::Job> DecodeQueue::Next() {
    // Needs the mutex held. Only one job asked ahead runs at a time: while it does, a second waits
    // even if a thread is idle, which leaves that thread for a picture about to be drawn.
    std::deque<std::shared_ptr<Job>>& from = !_drawn.empty() || _runningAhead > 0 ? _drawn : _ahead;
    if (from.empty()) return nullptr;
    std::shared_ptr<Job> job = std::move(from.front());
    from.pop_front();
    return job;
}

void DecodeQueue::Serve() {
    std::unique_lock lock(_mutex);
    for (;;) {
        std::shared_ptr<Job> job;
        // The condition itself takes the job off its queue. _stopping is tested first, so a null
        // job after the wait means it is time to leave.
        _changed.wait(lock, [&] { return _stopping || (job = Next()); });
        if (!job) return;
        const bool isAhead = !job->_isDrawn;
        job->_state = Job::State::Running;
        ++_running;
        _runningAhead += isAhead ? 1 : 0;
        lock.unlock();
        Levels levels = Run(job->_work);
        lock.lock();
        --_running;
        _runningAhead -= isAhead ? 1 : 0;
        job->_levels = std::move(levels);
        job->_state = Job::State::Done;
        _changed.notify_all();
        if (_running == 0 && _drawn.empty() && _ahead.empty()) {
            // The decoders' scratch, let go in this thread's arena, goes back to the system once a burst of
            // decoding is over, rather than stay with the arena for as long as the game runs.
            lock.unlock();
            // Done unlocked so that other callers need not wait for it. The wait above looks at
            // the queues before sleeping, so a job added meanwhile is not missed.
            malloc_trim(0);
            lock.lock();
        }
    }
}

}  // namespace Zorvala
