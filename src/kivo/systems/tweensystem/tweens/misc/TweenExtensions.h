#pragma once
// The chain builder of TweenRunner: TweenRunner::New(a).Then(b).Run(loop, token) collects the
// tween factories in a pooled list and starts the runner over them.

#include <functional>

#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/task/CancellationToken.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

class TweenRunner;

class TweenExtensions {
public:
    // Starts a tween and returns its handle.
    using TweenFactory = std::function<Main::TweenHandle()>;

    // The chain under construction. It gives its list back when it runs, or when it is dropped
    // without running.
    class Intermediate {
    public:
        explicit Intermediate(TweenFactory first);
        ~Intermediate();
        Intermediate(Intermediate&& other) noexcept;
        Intermediate& operator=(Intermediate&&) = delete;
        Intermediate(const Intermediate&) = delete;
        Intermediate& operator=(const Intermediate&) = delete;

        // Appends a step; returns this chain. Throws InvalidOperationException after Run.
        Intermediate& Then(TweenFactory next);
        // Starts the chain and returns its runner. Throws InvalidOperationException when run twice.
        TweenRunner Run(bool loop, const Platform::CancellationToken& cancellationToken = {});

    private:
        void RequireOpen() const;

        Core::Tools::PooledList<TweenFactory> _tweens;
        bool _open = true;
    };
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
