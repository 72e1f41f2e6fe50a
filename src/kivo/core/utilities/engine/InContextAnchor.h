#pragma once
// The end of a context that undo actions are tied to: data registered with an anchor is undone
// when the anchor is disposed, all of it in the order of registration. Disposing does not empty
// the list, so a second disposal undoes everything again (each undo tests its object for
// liveness first, so what is gone is skipped).
//
// A small value: copies share one pooled list, which goes back to its pool when the last copy
// (also the copies that registered data keeps) is gone. A default anchor holds no list: adding
// to it or disposing it fails a non-fatal assertion and does nothing.

#include <memory>
#include <source_location>

namespace Kivo::Core::Utilities::Engine {

class InContextData;

class InContextAnchor {
public:
    InContextAnchor() = default;

    // A new anchor with a fresh list.
    static InContextAnchor New();

    void Add(const InContextData& inContextData,
             std::source_location caller = std::source_location::current()) const;
    void Dispose(std::source_location caller = std::source_location::current()) const;

    friend bool operator==(const InContextAnchor& a, const InContextAnchor& b) { return a._datas == b._datas; }

private:
    struct Datas;
    bool HoldsList() const { return _datas != nullptr; }
    explicit InContextAnchor(std::shared_ptr<Datas> datas) : _datas(std::move(datas)) {}

    std::shared_ptr<Datas> _datas;
};

}  // namespace Kivo::Core::Utilities::Engine
