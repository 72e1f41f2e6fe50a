#include "kivo/core/tools/components/ExplicitVerticalSlotLayout.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::Tools::Components {

using Logging::KivoLogger;

void ExplicitVerticalSlotLayout::ApplyLayout() {
    Platform::RectTransform* container = Container_.GetOrNull();
    if (!container) {
        KivoLogger::Error("Layout container is not set.");
        return;
    }
    _children.clear();
    for (Platform::Transform* child : container->Children()) {
        auto* rect = dynamic_cast<Platform::RectTransform*>(child);
        if (rect && child->GetGameObject()->ActiveSelf()) _children.push_back(rect);
    }
    const int count = static_cast<int>(_children.size());
    const int found = Utilities::TypeUtilities::ListUtilities::FindFirstIndex_NonAlloc(
        Layouts_, count, [](const VerticalContentListLayout& layout, int slots) { return layout.SlotCount == slots; });
    if (found < 0) {
        KivoLogger::Error(fmt::format("No matching layout found for child count {0}.", count));
        KivoLogger::Error(fmt::format("No active layout found for current child count {0}.", count));
        return;
    }
    const std::vector<float>& positions = Layouts_[static_cast<std::size_t>(found)].AnchoredPositions;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Platform::RectTransform* child = _children[i];
        if (!child->GetGameObject()->ActiveSelf()) continue;
        if (i >= positions.size()) {
            KivoLogger::Error(fmt::format("Layout for {0} slots has no anchored position for slot {1}.", count, i));
            continue;
        }
        child->SetAnchoredPosition({child->AnchoredPosition().x, positions[i]});
    }
}

}  // namespace Kivo::Core::Tools::Components
