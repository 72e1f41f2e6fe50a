/*
 * Re-checks the two admin registries on context changes rather than on each registration, with one
 * first check at start.
 */
#include "framework/core/admin/AdminEmptyChecker.h"

#include "framework/core/admin/AdminMethodRegistry.h"
#include "framework/core/admin/AdminValueRegistry.h"
#include "framework/core/servicelocator/Context.h"

namespace Velmo::Tamber::Admin {

void AdminEmptyChecker::Start() {
    _contextChanged = ServiceLocator::Context::OnContextChange.Add([this](ServiceLocator::Context*) {
        CheckAndDisableButtonIfEmpty();
    });
    CheckAndDisableButtonIfEmpty();
}

void AdminEmptyChecker::OnDestroy() {
    // The callback captures a bare this, so it must be removed before the object dies. Without a
    // Start there is no token.
    if (_contextChanged) ServiceLocator::Context::OnContextChange.Remove(*_contextChanged);
    _contextChanged.reset();
}

void AdminEmptyChecker::CheckAndDisableButtonIfEmpty() {
    // Hiding its own object keeps the subscription, so a later context change can show it again.
    // Entries with dead owners count too.
    GetGameObject()->SetActive(!AdminValueRegistry::MemberData().empty() || !AdminMethodRegistry::MethodData().empty());
    Platform::GameObject* page = _tbPanel.GetOrNull();
    if (!page || !page->ActiveSelf()) return;
    if (Platform::GameObject* home = _mainPanel.GetOrNull()) home->SetActive(true);
    page->SetActive(false);
    if (Platform::UI::Button* button = _tbButton.GetOrNull())
        if (Platform::UI::Graphic* face = button->TargetGraphic()) face->SetColor(_InactiveColor);
}

}  // namespace Velmo::Tamber::Admin
