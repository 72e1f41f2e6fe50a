/*
 * Keeps the undo data registered with an anchor in a pooled list behind a shared pointer. Add
 * stores a copy stripped of its anchor, and Dispose runs the stored actions by index. Both first
 * assert that a list is held, passing on the caller's location.
 */
#include "kivo/core/utilities/engine/InContextAnchor.h"

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/engine/InContextData.h"

namespace Kivo::Core::Utilities::Engine {

struct InContextAnchor::Datas {
    Tools::PooledList<InContextData> list = Tools::PooledList<InContextData>::New();
    Datas() = default;
    // The destructor hands the list back, so copying is off to keep a second destructor from doing
    // it again.
    Datas(const Datas&) = delete;
    Datas& operator=(const Datas&) = delete;
    ~Datas() { list.Dispose(); }
};

InContextAnchor InContextAnchor::New() { return InContextAnchor(std::make_shared<Datas>()); }

void InContextAnchor::Add(const InContextData& inContextData, std::source_location caller) const {
    // The result is true when the assertion fails, so this return is the path of an anchor without
    // a list.
    if (Logging::KivoAssert::IsTrue(HoldsList(), "InContextAnchor datas should not be null when adding data.", true,
                                    nullptr, {}, caller))
        return;
    _datas->list.Add(inContextData.Unanchored());
}

void InContextAnchor::Dispose(std::source_location caller) const {
    if (Logging::KivoAssert::IsTrue(HoldsList(), "InContextAnchor datas should not be null when disposing.", true,
                                    nullptr, {}, caller))
        return;
    // By index: an undo action may register more data, which is undone too.
    for (int i = 0; i < _datas->list.Count(); ++i) {
        // Copied out of the list, because an Add made during the undo may grow the list and move
        // its elements, which would leave a reference dangling.
        const InContextData data = _datas->list[i];
        data.Internal_Dispose();
    }
}

}  // namespace Kivo::Core::Utilities::Engine
