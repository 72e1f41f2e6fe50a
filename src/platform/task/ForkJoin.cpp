#include "platform/task/ForkJoin.h"

#include <algorithm>

namespace Platform {

ForkJoin::ForkJoin(std::size_t helpers) {
    _helpers.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) _helpers.emplace_back([this] { HelperLoop(); });
}

ForkJoin::~ForkJoin() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& helper : _helpers) helper.join();
}

ForkJoin& ForkJoin::Shared() {
    // Never destroyed, like the shared thread pool: a static's destructor may still render.
    static ForkJoin* shared = new ForkJoin(std::max(2u, std::thread::hardware_concurrency()) - 1);
    return *shared;
}

void ForkJoin::Execute(Job& job, std::size_t threads) {
    if (job.count == 0) return;
    const std::size_t helpers = threads == 0 ? _helpers.size() : std::min(threads - 1, _helpers.size());
    bool shared = false;
    if (helpers > 0 && job.count > 1) {
        std::lock_guard lock(_mutex);
        if (!_job) {
            job.seats = std::min(helpers, job.count - 1);
            _job = &job;
            shared = true;
        }
    }
    if (shared) _wake.notify_all();
    RunPieces(job);
    if (shared) {
        std::unique_lock lock(_mutex);
        // No helper joins from now on; those inside finish the pieces they claimed.
        _job = nullptr;
        _finished.wait(lock, [&job] { return job.inside == 0; });
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

void ForkJoin::RunPieces(Job& job) {
    for (std::size_t index = job.next.fetch_add(1, std::memory_order_relaxed); index < job.count;
         index = job.next.fetch_add(1, std::memory_order_relaxed)) {
        try {
            job.call(job.context, index);
        } catch (...) {
            std::lock_guard lock(_mutex);
            if (!job.failure) job.failure = std::current_exception();
        }
    }
}

void ForkJoin::HelperLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        // A helper that comes late, or back from its pieces while the job has seats left, joins
        // it: at worst it finds no piece left.
        _wake.wait(lock, [&] { return _stopping || (_job && _job->seats > 0); });
        if (_stopping) return;
        Job& job = *_job;
        --job.seats;
        ++job.inside;
        lock.unlock();
        RunPieces(job);
        lock.lock();
        // Several callers may wait, each for its own job.
        if (--job.inside == 0) _finished.notify_all();
    }
}

}  // namespace Platform
