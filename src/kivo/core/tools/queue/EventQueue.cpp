/*
 * Decides at each add and each completion which executions may start, using one list of waiting
 * and one of running executions. AddAction wraps an action in an execution and hands it to the
 * shared State, which launches it or lets it wait. A completion removes the execution from the
 * running list, takes a startable batch from the front of the waiting list and starts it, which
 * can lead back into the same code before the first call returns. Completion callbacks hold the
 * State, so the queue outlives its EventQueue values.
 */
#include "kivo/core/tools/queue/EventQueue.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/app/Debug.h"
#include "platform/lang/ListPool.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools::Queue {

using Logging::DomainLogger;
using Logging::KivoLogger;
using ExecutionType = EventQueue::ExecutionType;
using Execution = EventQueue::Execution;
using ExecutionPointer = std::shared_ptr<Execution>;

namespace {

const DomainLogger& Logger() {
    static const DomainLogger logger("EventQueue", Platform::Color{0.63f, 0.89f, 0.98f, 1.0f});
    return logger;
}

// Rethrows only to recover the type: a std::exception is logged as it is, anything else is
// described in a runtime_error.
void LogFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        KivoLogger::Exception(exception, nullptr, Logger().Domain());
    } catch (...) {
        KivoLogger::Exception(std::runtime_error(Platform::DescribeException(failure)), nullptr, Logger().Domain());
    }
}

// A working list from the engine's pool, given back when the scope ends.
template <typename T>
class Borrowed {
public:
    Borrowed() : _lease(Platform::ListPool<T>::Get()) {}
    ~Borrowed() { Platform::ListPool<T>::Release(_lease); }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    std::vector<T>& operator*() const { return *_lease.List(); }
    std::vector<T>* operator->() const { return _lease.List(); }

private:
    typename Platform::ListPool<T>::Lease _lease;
};

// Adapts an action to the queue. Run has to come before AddOnComplete, which gives the action up;
// after that both throw.
class ActionExecution final : public Execution {
public:
    ActionExecution(std::shared_ptr<IEventQueueAction> action, ExecutionType type, bool finishesOnRun)
        : Execution(type), _action(std::move(action)), _finishesOnRun(finishesOnRun) {}

    void Run() override { Action().EventQueue_Run(); }

    // Lets go of the action: from here on whatever reports its completion keeps it alive. Holding
    // it here would close a cycle through the callback and the queue's lists.
    void AddOnComplete(std::function<void(Execution&)> callback) override {
        std::shared_ptr<IEventQueueAction> action = std::move(_action);
        if (!action) throw Platform::InvalidOperationException("The action was started already.");
        // The captured self keeps this execution alive until the action reports. The success flag
        // is dropped because the queue treats every ending alike.
        action->EventQueue_AddOnComplete(
            [self = shared_from_this(), callback = std::move(callback)](bool) { callback(*self); });
    }

    bool FinishesOnRun() const override { return _finishesOnRun; }

private:
    IEventQueueAction& Action() const {
        if (!_action) throw Platform::InvalidOperationException("The action was started already.");
        return *_action;
    }

    std::shared_ptr<IEventQueueAction> _action;
    bool _finishesOnRun;
};

}  // namespace

// The two lists every copy of a queue and every completion callback share.
class EventQueue::State : public std::enable_shared_from_this<State> {
public:
    // Looks only at what is running, not at what waits: with a Parallel A running and a Sequential
    // B waiting, an added Parallel C starts at once, ahead of B.
    void Add(const ExecutionPointer& execution) {
        if (NothingRunning() || (execution->Type() == ExecutionType::Parallel && OnlyParallelRunning()))
            Start(execution);
        else
            _pending.push_back(execution);
    }

    void HandleCompletion(const Execution& finished) {
        auto it = std::find_if(_active.begin(), _active.end(),
                               [&finished](const ExecutionPointer& e) { return e.get() == &finished; });
        // No match is normal: an execution that finished during Run was never put in _active.
        if (it != _active.end()) _active.erase(it);
        if (_pending.empty()) return;
        // Borrowed anew in each call, because StartBatch can re-enter this method while an outer
        // batch is still being walked.
        Borrowed<ExecutionPointer> batch;
        Borrowed<std::size_t> taken;
        TakeStartable(*batch, *taken);
        // Erases from the back so the remaining indexes stay valid: with 0 and 1 taken, erasing 0
        // first would shift the other. This happens before the batch starts, so a re-entrant call
        // cannot take the same entries again.
        for (std::size_t i = taken->size(); i-- > 0;)
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>((*taken)[i]));
        StartBatch(*batch);
    }

private:
    // A batch that is being started counts as running, so that an action finishing (or added)
    // while the rest of its batch waits to start cannot start a Sequential one beside them.
    bool NothingRunning() const { return _active.empty() && _starting == 0; }
    bool OnlyParallelRunning() const {
        return _startingSequential == 0 &&
               std::all_of(_active.begin(), _active.end(),
                           [](const ExecutionPointer& e) { return e->Type() == ExecutionType::Parallel; });
    }

    // Collects a run from the front of _pending without removing it. With nothing running,
    // Parallel, Parallel, Sequential, Parallel yields the first two; Sequential, Parallel yields
    // only the first, since batchParallel is then false.
    void TakeStartable(std::vector<ExecutionPointer>& batch, std::vector<std::size_t>& taken) const {
        const bool nothingRunning = NothingRunning();
        const bool onlyParallelRunning = OnlyParallelRunning();
        bool batchParallel = true;
        for (std::size_t i = 0; i < _pending.size(); ++i) {
            const ExecutionPointer& execution = _pending[i];
            bool parallel = execution->Type() == ExecutionType::Parallel;
            if (!(nothingRunning && batch.empty())) {
                if (!parallel) break;
                Platform::Debug::Log(fmt::format("temp count: {0}", batch.size()));
                if (!onlyParallelRunning || !batchParallel) break;
            }
            batch.push_back(execution);
            taken.push_back(i);
            batchParallel = batchParallel && parallel;
        }
    }

    void StartBatch(const std::vector<ExecutionPointer>& batch) {
        // The whole batch is marked before its first start. If two synchronous Parallel actions
        // start with a Sequential one waiting, the first finishes while _starting is still 1, so
        // the Sequential one waits until the second has finished too.
        for (const ExecutionPointer& execution : batch) MarkStarting(execution->Type(), 1);
        std::size_t next = 0;
        // Unmarks whatever an escaping error leaves unstarted.
        struct Unmark {
            State& state;
            const std::vector<ExecutionPointer>& batch;
            std::size_t& next;
            ~Unmark() {
                for (; next < batch.size(); ++next) state.MarkStarting(batch[next]->Type(), -1);
            }
        } unmark{*this, batch, next};
        while (next < batch.size()) {
            // Advanced before the start, so the guard does not unmark this entry a second time if
            // Start throws.
            const ExecutionPointer& execution = batch[next++];
            MarkStarting(execution->Type(), -1);
            Start(execution);
        }
    }

    void MarkStarting(ExecutionType type, int delta) {
        _starting += delta;
        if (type == ExecutionType::Sequential) _startingSequential += delta;
    }

    // An execution that has already finished goes straight to HandleCompletion, so a series of
    // waiting synchronous actions runs nested on the call stack.
    void Start(const ExecutionPointer& execution) {
        if (Launch(execution)) HandleCompletion(*execution);
    }

    // Runs the execution; true when it has finished already, which a failure to start counts as.
    bool Launch(const ExecutionPointer& execution) {
        try {
            // During Run this execution is neither in _active nor counted as starting, so an
            // action added from inside it is judged against the others only.
            execution->Run();
            if (execution->FinishesOnRun()) return true;
            // Listed before subscribing, because an action that has already finished calls back
            // inside AddOnComplete and HandleCompletion must find it to remove it.
            _active.push_back(execution);
            execution->AddOnComplete([self = shared_from_this()](Execution& done) { self->HandleCompletion(done); });
            return false;
        } catch (...) {
            LogFailure(std::current_exception());
            return true;
        }
    }

    std::vector<ExecutionPointer> _pending;
    std::vector<ExecutionPointer> _active;
    // Executions taken from _pending whose turn in the batch has not come; _startingSequential
    // counts the Sequential ones among them.
    int _starting = 0;
    int _startingSequential = 0;
};

std::string Execution::GetDebugDescription() const {
    return _type == ExecutionType::Parallel ? "Parallel" : "Sequential";
}

void EventQueue::SyncEventQueueAction::EventQueue_Run() {
    if (!SyncAction) throw Platform::NullReferenceException("The synchronous action is null.");
    SyncAction();
}

IEventQueueAction& EventQueue::SyncEventQueueAction::EventQueue_AddOnComplete(std::function<void(bool)> callback) {
    // The queue gets here only when the action was added under another static type, such as
    // IEventQueueAction; otherwise finishesOnRun is true and Launch returns before subscribing.
    callback(true);
    return *this;
}

EventQueue::EventQueue() : _state(std::make_shared<State>()) {}

void EventQueue::Log(std::string_view message, bool verbose) {
    if (!verbose) Logger().Info(message);
}

void EventQueue::WarnNullAction() { Logger().Warning("Async action is null, skipping"); }

void EventQueue::AddAction(std::shared_ptr<IEventQueueAction> action, ExecutionType executionType,
                           bool finishesOnRun) {
    // A new execution for each add, so an action added twice has two entries that HandleCompletion
    // tells apart by address.
    _state->Add(std::make_shared<ActionExecution>(std::move(action), executionType, finishesOnRun));
}

}  // namespace Kivo::Core::Tools::Queue
