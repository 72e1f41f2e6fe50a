#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"

#include <exception>
#include <utility>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/ReactiveTween.h"

namespace Kivo::Systems::TweenSystem::Helpers {

using Main::TweenHandle;

namespace {

bool SameTween(const TweenHandle& a, const TweenHandle& b) {
    return a.Type == b.Type && a.Index == b.Index && a.Generation == b.Generation;
}

}  // namespace

// The callbacks left with the added tweens hold this state, so it lives as long as a report can
// still arrive.
struct TweensAwaiter::Shared : std::enable_shared_from_this<Shared> {
    Shared() {
        auto [completion, handle] = Tweens::ReactiveTween::New();
        _reactiveTweenHandle = completion;
        _tweenHandle = handle;
        _subTweenHandles = Core::Tools::PooledList<TweenHandle>::New();
    }

    // Nothing can report any more: whatever was still open ends as completed, and the reactive
    // tween leaves the scheduler at its next tick.
    ~Shared() {
        try {
            if (_subTweenHandles.Exists()) Complete();
        } catch (const std::exception& exception) {
            Core::Logging::KivoLogger::Exception(exception);
        }
    }

    void Add(const TweenHandle& handle) {
        ++_tweenCount;
        const bool running = handle.IsActive_ReadOnly();
        std::shared_ptr<Shared> self = shared_from_this();
        handle.AddOnComplete([self] { self->ReportCompletion(); });
        // A cancelled tween never completes: without this the wait would hang.
        if (running) Main::TweenAdmin::AddOnCancel(handle, [self, handle] { self->CancelAll(&handle); });
        if (_subTweenHandles.Exists()) _subTweenHandles.Add(handle);
    }

    TweenHandle FinishAddingAndGetHandle() {
        _addingFinished = true;
        if (_tweenCount > 0) return _tweenHandle;
        Complete();
        return {};
    }

    void ReportCompletion() {
        --_tweenCount;
        if (_addingFinished && _tweenCount <= 0) Complete();
    }

    void Complete() {
        _reactiveTweenHandle.SetCompleted();
        ReleaseList();
    }

    // Cancels every added tween still running (but the one whose cancel brought us here), then
    // the combined handle. The list is taken first, so a cancel that comes back here finds the
    // wait ended. A failing cancel callback does not stop the rest; the first error is rethrown.
    void CancelAll(const TweenHandle* cancelled) {
        if (!_subTweenHandles.Exists()) return;
        std::shared_ptr<Shared> self = shared_from_this();
        Core::Tools::PooledList<TweenHandle> handles = std::exchange(_subTweenHandles, {});
        std::exception_ptr firstError;
        auto guarded = [&firstError](auto&& action) {
            try {
                action();
            } catch (...) {
                if (!firstError) firstError = std::current_exception();
            }
        };
        for (int i = 0; i < handles.Count(); ++i) {
            TweenHandle handle = handles[i];
            if (cancelled && SameTween(handle, *cancelled)) continue;
            guarded([&handle] {
                if (handle.IsActive()) handle.Cancel();
            });
        }
        _reactiveTweenHandle.SetCompleted();
        guarded([this] { _tweenHandle.Cancel_ReadOnly(); });
        handles.Dispose();
        if (firstError) std::rethrow_exception(firstError);
    }

    void ReleaseList() { std::exchange(_subTweenHandles, {}).Dispose(); }

    int _tweenCount = 0;
    Tweens::ReactiveTween::Handle _reactiveTweenHandle;
    TweenHandle _tweenHandle;
    bool _addingFinished = false;
    // None once the wait has ended.
    Core::Tools::PooledList<TweenHandle> _subTweenHandles;
};

TweensAwaiter::TweensAwaiter() : _shared(std::make_shared<Shared>()) {}

TweensAwaiter& TweensAwaiter::Add(const TweenHandle& handle) {
    _shared->Add(handle);
    return *this;
}

TweenHandle TweensAwaiter::FinishAddingAndGetHandle() { return _shared->FinishAddingAndGetHandle(); }

void TweensAwaiter::Cancel() {
    // Held here too: what the cancel callbacks do may drop this awaiter.
    std::shared_ptr<Shared> shared = _shared;
    shared->CancelAll(nullptr);
}

}  // namespace Kivo::Systems::TweenSystem::Helpers
