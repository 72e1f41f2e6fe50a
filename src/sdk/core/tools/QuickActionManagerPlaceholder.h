#pragma once
// App shortcuts where the platform has none: Init writes "QuickActionManagerPlaceholder Init" to
// the engine's console; the rest does nothing.

#include "sdk/core/tools/internal/BaseQuickActionManager.h"

namespace Velmo::Ostrel::Tools {

class QuickActionManagerPlaceholder : public Internal::BaseQuickActionManager {
public:
    void Init() override;
    void AddQuickAction(const QuickAction&) override {}
    void UpdateQuickAction(const QuickAction&) override {}
    void RemoveQuickAction(const std::string&) override {}
    void RemoveAllQuickActions() override {}
};

}  // namespace Velmo::Ostrel::Tools
