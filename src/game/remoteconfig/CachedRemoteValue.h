#pragma once
// A remote-driven value decided at its first read and kept for the life of the object holding
// it: later reads never ask the remote parameters again.

#include "game/remoteconfig/RemoteDrivenConfig.h"

namespace ZuvodoRazidav::RemoteConfig {

template <typename TRc, typename TValue>
class CachedRemoteValue {
public:
    using RemoteGetter = typename RemoteDrivenConfig<TRc, TValue>::RemoteGetter;
    using Resolver = typename RemoteDrivenConfig<TRc, TValue>::Resolver;

    TValue Resolve(TValue embedded, RemoteGetter remoteGetter, Resolver resolver) {
        if (!_resolved) {
            _value = RemoteDrivenConfig<TRc, TValue>(embedded, remoteGetter, resolver).Resolve();
            _resolved = true;
        }
        return _value;
    }

private:
    TValue _value{};
    bool _resolved = false;
};

}  // namespace ZuvodoRazidav::RemoteConfig
