#include "kivo/core/engineuireplacements/SimpleButtonClickAwaiter.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/app/Engine.h"
#include "platform/loop/LoopPhases.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/OperationCanceledException.h"

namespace Kivo::Core::EngineUIReplacements {

namespace {

bool OnMainThread() {
    Platform::Engine* engine = Platform::Engine::TryInstance();
    return engine && engine->IsMainThread();
}

// One wait for one click. Held by the click handler and the cancellation callback (and by the
// resumption while it is queued), never by the waiting coroutine, so when every way of resuming is
// gone it is destroyed and takes a self-owned waiting frame with it.
class ClickWait : public std::enable_shared_from_this<ClickWait> {
public:
    ClickWait(std::coroutine_handle<> waiting, bool selfOwned, Platform::Ref<SimpleButton> button)
        : _waiting(waiting), _selfOwned(selfOwned), _onMainThread(OnMainThread()), _button(std::move(button)) {}
    ~ClickWait() {
        if (!_continued && _selfOwned) _waiting.destroy();
    }

    void Start(const Platform::CancellationToken& token) {
        std::shared_ptr<ClickWait> self = shared_from_this();
        if (token.IsCancellationRequested()) {
            if (Claim()) Resume();
            return;
        }
        if (token.CanBeCanceled()) {
            Platform::CancellationTokenRegistration registration = token.Register([self] { self->OnCancel(); });
            std::lock_guard lock(_mutex);
            _registration = registration;
        }
        if (_claimed.load()) return;  // cancelled meanwhile
        Platform::SubscriptionToken click = _button->Clicked.Add([self] { self->OnClick(); });
        std::lock_guard lock(_mutex);
        _click = click;
    }

    // Starting failed: the exception goes on in the waiting coroutine, so nothing may resume or
    // destroy it any more.
    void Fail() noexcept {
        _claimed.store(true);
        _selfOwned = false;
        std::lock_guard lock(_mutex);
        _registration.Dispose();
    }

private:
    bool Claim() { return !_claimed.exchange(true); }

    void OnClick() {
        if (!Claim()) return;
        Unsubscribe();
        Platform::CancellationTokenRegistration registration;
        {
            std::lock_guard lock(_mutex);
            registration = _registration;
        }
        registration.Dispose();
        Resume();
    }

    void OnCancel() {
        if (!Claim()) return;
        // The button belongs to the main thread: leave it to the resumption there when the
        // cancel comes from elsewhere.
        if (OnMainThread() || !_onMainThread) Unsubscribe();
        Resume();
    }

    // Main thread (or the waiting coroutine's own thread when it has no main-thread context).
    void Unsubscribe() {
        Platform::SubscriptionToken click;
        {
            std::lock_guard lock(_mutex);
            click = std::exchange(_click, {});
        }
        if (click)
            if (SimpleButton* button = _button.GetOrNull()) button->Clicked.Remove(click);
    }

    void Resume() {
        if (!_onMainThread) {
            Continue();
            return;
        }
        Platform::Engine* engine = Platform::Engine::TryInstance();
        if (!engine) return;  // shutting down: the frame goes with this wait
        engine->Continuations().Schedule(
            Platform::Loop::Phase::Update,
            [self = shared_from_this()] {
                self->Unsubscribe();
                self->Continue();
            },
            0);
    }

    void Continue() {
        _continued = true;
        _waiting.resume();
    }

    std::coroutine_handle<> _waiting;
    bool _selfOwned;
    bool _onMainThread;
    Platform::Ref<SimpleButton> _button;
    std::atomic<bool> _claimed{false};
    bool _continued = false;
    std::mutex _mutex;  // the two subscriptions: cancellation may come from another thread
    Platform::SubscriptionToken _click;
    Platform::CancellationTokenRegistration _registration;
};

}  // namespace

bool SimpleButtonClickAwaiter::Awaiter::await_ready() const {
    _button.Get();  // throws for a button that is unset or gone
    return false;
}

void SimpleButtonClickAwaiter::Awaiter::StartWait(std::coroutine_handle<> waiting, bool selfOwned) const {
    auto wait = std::make_shared<ClickWait>(waiting, selfOwned, _button);
    try {
        wait->Start(_token);
    } catch (...) {
        wait->Fail();
        throw;
    }
}

void SimpleButtonClickAwaiter::Awaiter::await_resume() const {
    if (_token.IsCancellationRequested()) throw Platform::OperationCanceledException(_token);
}

}  // namespace Kivo::Core::EngineUIReplacements
