#pragma once
// A tunable value that the caller resolves at the moment of use: the remote parameter's value
// when that parameter object exists, else the designer's embedded value. Nothing is cached: every
// Resolve asks the getter again. Getter and resolver are plain functions, so building and
// resolving one allocates nothing; list values are views (std::span) into the asset or the
// parameter object, which live for the process.

namespace ZuvodoRazidav::RemoteConfig {

template <typename TRc, typename TValue>
class RemoteDrivenConfig {
public:
    // The parameter object of the game's remote parameters, or nullptr.
    using RemoteGetter = TRc* (*)();
    using Resolver = TValue (*)(TRc&);

    constexpr RemoteDrivenConfig(TValue embeddedValue, RemoteGetter remoteGetter, Resolver resolver)
        : _embeddedValue(embeddedValue), _remoteGetter(remoteGetter), _resolver(resolver) {}

    TValue Resolve() const {
        if (TRc* remote = _remoteGetter()) return _resolver(*remote);
        return _embeddedValue;
    }

private:
    TValue _embeddedValue;
    RemoteGetter _remoteGetter;
    Resolver _resolver;
};

}  // namespace ZuvodoRazidav::RemoteConfig
