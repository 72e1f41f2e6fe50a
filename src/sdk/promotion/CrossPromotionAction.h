#pragma once
// A reward the game gives for a related app: its text and what collecting it runs.

#include <string>
#include <utility>

#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools {

class CrossPromotionAction {
public:
    CrossPromotionAction(std::string actionText, Internal::Action action)
        : ActionText(std::move(actionText)), Action(std::move(action)) {}

    std::string ActionText;
    Internal::Action Action;
};

}  // namespace Velmo::Ostrel::Tools
