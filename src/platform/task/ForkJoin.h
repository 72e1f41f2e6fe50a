#pragma once
// Runs the pieces of one job at once on helper threads of its own and on the calling thread, and
// returns when every piece has finished: the renderer's bands, which must not queue behind long
// work on the shared pool (saves, PNG encoding).
//
// Pieces are claimed one by one from a shared counter, so the caller never waits for a helper
// that has not started: when every helper is busy elsewhere or asleep, the caller runs all the
// pieces itself. It waits only for the pieces other threads have claimed. Every piece runs even
// when some throw; Run then rethrows the first failure, on the calling thread, once all have
// finished.
//
// Run allocates nothing. A Run while another is in progress on the same fork-join (from a piece,
// or from a second thread) runs its pieces on its own calling thread, one after another.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Platform {

class ForkJoin {
public:
    explicit ForkJoin(std::size_t helpers);
    ~ForkJoin();
    ForkJoin(const ForkJoin&) = delete;
    ForkJoin& operator=(const ForkJoin&) = delete;

    // The process's fork-join, made on first use with one helper per core beyond the caller's
    // (at least one).
    static ForkJoin& Shared();

    std::size_t HelperCount() const { return _helpers.size(); }

    // Calls piece(i) for every i in [0, count), on at most `threads` threads counting the caller
    // (0: the caller and every helper). The piece is called from several threads at once.
    template <typename Piece>
    void Run(std::size_t count, Piece&& piece, std::size_t threads = 0) {
        using Callable = std::remove_reference_t<Piece>;
        Job job;
        job.call = [](void* context, std::size_t index) { (*static_cast<Callable*>(context))(index); };
        job.context = const_cast<void*>(static_cast<const void*>(&piece));
        job.count = count;
        Execute(job, threads);
    }

private:
    struct Job {
        void (*call)(void*, std::size_t) = nullptr;
        void* context = nullptr;
        std::size_t count = 0;
        // The next piece to claim.
        std::atomic<std::size_t> next{0};
        // Guarded by the fork-join's mutex: how many more helpers may join, how many are inside,
        // and the first failure. Counted per job: a piece on a helper may run a job of its own
        // once this one has left the fork-join, and that job must not wait for its own caller.
        std::size_t seats = 0;
        std::size_t inside = 0;
        std::exception_ptr failure;
    };

    void Execute(Job& job, std::size_t threads);
    // Claims and runs pieces until none are left.
    void RunPieces(Job& job);
    void HelperLoop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    Job* _job = nullptr;
    bool _stopping = false;
    std::vector<std::thread> _helpers;
};

}  // namespace Platform
