#pragma once

#include "Engine/Render/DecodeQueue.h"

#include <memory>
#include <semaphore>
#include <vector>

namespace Zorvala {

/// Keeps the threads of the shared decode queue busy with pictures that frames draw, until let go.
class BusyDecodeQueue {
public:
    /// Adds `jobs` that wait for `Release`, and returns once `running` of them have started.
    BusyDecodeQueue(int jobs, int running) {
        for (int i = 0; i < jobs; ++i) {
            _jobs.push_back(DecodeQueue::Shared().Add(
                [this] {
                    _started.release();
                    _gate.acquire();
                    return DecodeQueue::Levels();
                },
                true));
        }
        for (int i = 0; i < running; ++i) _started.acquire();
    }
    ~BusyDecodeQueue() { Release(); }
    BusyDecodeQueue(const BusyDecodeQueue&) = delete;
    BusyDecodeQueue& operator=(const BusyDecodeQueue&) = delete;

    /// Lets every job end, and waits until each has.
    void Release() {
        if (_jobs.empty()) return;
        _gate.release(static_cast<std::ptrdiff_t>(_jobs.size()));
        for (const auto& job : _jobs) DecodeQueue::Shared().Take(*job);
        _jobs.clear();
    }

private:
    std::counting_semaphore<> _started{0};
    std::counting_semaphore<> _gate{0};
    std::vector<std::shared_ptr<DecodeQueue::Job>> _jobs;
};

}  // namespace Zorvala
