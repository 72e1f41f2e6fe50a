#include "kivo/core/tools/components/FollowParentComponent.h"

#include "platform/app/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Kivo::Core::Tools::Components {

void FollowParentComponent::Initialize(Platform::Transform* parent) {
    if (_initialized) return;
    Platform::Transform* followed = parent ? parent : GetTransform()->Parent();
    if (!Platform::Object::IsValid(followed)) {
        Platform::Debug::LogError("FollowParentComponent requires a parent transform to follow.");
        SetEnabled(false);
        return;
    }
    _relativeWorldPos = GetTransform()->Position() - followed->Position();
    _parent = followed;
    _initialized = true;
    Platform::Ref<FollowParentComponent> self(this);
    _parentDestroyed = followed->GetCancellationTokenOnDestroy().Register([self] {
        if (FollowParentComponent* live = self.GetOrNull()) Platform::Destroy(live->GetGameObject());
    });
}

void FollowParentComponent::LateUpdate() {
    if (!_initialized) return;
    if (const Platform::Transform* parent = _parent.GetOrNull())
        GetTransform()->SetPosition(parent->Position() + _relativeWorldPos);
}

void FollowParentComponent::OnDestroy() { _parentDestroyed.Dispose(); }

}  // namespace Kivo::Core::Tools::Components
