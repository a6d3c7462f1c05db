#pragma once

#include "Engine/Render/Picture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Zorvala {

/// Decodes pictures on a few threads of its own. No more of them are decoded at once, each with its buffers, than it
/// has threads; those about to be drawn go before those decoded ahead, and each kind goes in the order it was asked.
/// Its methods may be called from any thread.
class DecodeQueue {
public:
    using Levels = std::vector<Picture>;
    using Work = std::function<Levels()>;
    class Job;

    explicit DecodeQueue(int threads);
    ~DecodeQueue();

    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    /// The one that textures use: two threads, which keeps the pictures of a page opening coming in while holding the
    /// buffers of two at most.
    static DecodeQueue& Shared();

    std::shared_ptr<Job> Add(Work work, bool isDrawn);
    /// Moves a job that no thread has started among those about to be drawn.
    void Hurry(Job& job);
    /// True once the job has ended, or will never run.
    bool IsDone(const Job& job) const;
    /// The job's outcome, once only. A job that no thread has started yet is run on the calling thread.
    Levels Take(Job& job);
    /// Takes out a job that no thread has started. False while one is running it.
    bool Cancel(Job& job);
    /// Whether a job asked ahead would start at once: a thread is free, no job waits to be drawn and no other job
    /// asked ahead waits or runs.
    bool HasRoomAhead() const;

private:
    void Serve();
    std::shared_ptr<Job> Next();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<Job>> _drawn;
    std::deque<std::shared_ptr<Job>> _ahead;
    int _running = 0;
    int _runningAhead = 0;
    int _threadCount;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace Zorvala
