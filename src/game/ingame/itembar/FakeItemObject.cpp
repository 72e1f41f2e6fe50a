/*
 * Runs the flight of a collected item's copy as one coroutine, started by Begin, which both public
 * entry points share. The entry points set the image and its tilt, Begin measures the item
 * synchronously and hooks up session cancellation, and PlayCollectAnimation then runs the pop, the
 * arc and the landing. Work is split between two transforms: position, size, scale and the
 * straightening turn go to the root, while sprite, tilt and mirroring go to the image child. The
 * running tween and the cancellation registration are kept as members so that OnDestroy can end
 * both.
 */
#include "game/ingame/itembar/FakeItemObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/ingame/itembar/ItemCard.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "platform/render/Camera.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"

namespace ZuvodoRazidav::InGame::ItemBar {

namespace {

using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTween;
using Platform::Vector2;
using Platform::Vector3;

// The image fills the root, so the size delta set in SetupRect also sizes the picture. Keeping the
// image on a child leaves the root's rotation free for the arc tween.
void BuildCopy(Platform::GameObject& root) {
    auto* copy = root.AddComponent<FakeItemObject>();
    Platform::GameObject* image = Platform::GameObject::CreateUI("Image");
    image->GetTransform()->SetParent(root.GetTransform(), false);
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(
        *static_cast<Platform::RectTransform*>(image->GetTransform()));
    copy->Image_ = image->AddComponent<Platform::UI::Image>();
}

// Without an active session the token is None, which is never cancelled, so the copy then simply
// flies to its end.
Platform::CancellationToken SessionToken() {
    const Session::GameSession* session = Session::GameSessionAdmin::ActiveGameSession();
    return session ? session->CancellationToken() : Platform::CancellationToken::None();
}

// A missing rectangle gives a zero size, from which SetupRect derives scale 0: the copy then
// shrinks to nothing on its way.
Vector2 SizeOf(const Platform::RectTransform* rect) {
    if (!rect) return {};
    const Platform::Rect r = rect->GetRect();
    return {r.width, r.height};
}

}  // namespace

// Has to run before a copy is instantiated by TemplateName.
void FakeItemObject::RegisterTemplate() {
    Platform::PrefabLibrary::Register(std::string(TemplateName), BuildCopy, Platform::Prefab::Root::UI);
}

// SetupRect and the tweens work through this reference, so Awake has to run before a flight is
// started.
void FakeItemObject::Awake() { _rectTransform = dynamic_cast<Platform::RectTransform*>(GetTransform()); }

void FakeItemObject::Initialize(const Platform::Sprite* itemSprite, Platform::GameObject* itemObject,
                                ItemCard* targetCard, float rotation, bool mirrored, std::function<void()> completion,
                                Overrides overrides) {
    // The tilt sits on the child and the arc later turns the root by the opposite angle, so the
    // two cancel on landing: a placement of 30 degrees shows 30 at the start and 0 at the end. The
    // mirrored case negates the angle because a half turn about y reverses how a z turn looks from
    // the front.
    if (Image_) {
        Image_->SetSprite(itemSprite);
        Image_->GetTransform()->SetLocalEulerAngles({0, mirrored ? 180.0f : 0.0f, mirrored ? -rotation : rotation});
    }
    const Platform::SpriteRenderer* renderer =
        itemObject ? itemObject->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // The flight heads for the card's content transform but is scaled to the card's item image;
    // the two come from different rectangles of the card.
    Platform::Transform* target = targetCard ? targetCard->ContentTransform_.GetOrNull() : nullptr;
    Begin(renderer, SizeOf(targetCard ? targetCard->ItemImageRectTransform() : nullptr), target, rotation,
          std::move(completion), overrides);
}

void FakeItemObject::SetCustomSprite(Platform::GameObject* itemObject, Platform::RectTransform* target, bool mirrored,
                                     std::function<void()> completion, Overrides overrides) {
    const Platform::SpriteRenderer* renderer =
        itemObject ? itemObject->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // The sprite is taken from the renderer here, and no tilt is set. Rotation 0 is therefore
    // passed on, so the arc has nothing to straighten.
    if (Image_) {
        Image_->SetSprite(renderer ? renderer->GetSprite().get() : nullptr);
        Image_->GetTransform()->SetLocalEulerAngles({0, mirrored ? 180.0f : 0.0f, 0});
    }
    Begin(renderer, SizeOf(target), target, 0, std::move(completion), overrides);
}

void FakeItemObject::Begin(const Platform::SpriteRenderer* renderer, Vector2 fitSize, Platform::Transform* target,
                           float rotation, std::function<void()> completion, const Overrides& overrides) {
    // The renderer is read here, before the coroutine is called, and is not passed on. The item
    // object may therefore be destroyed as soon as Initialize or SetCustomSprite returns. Without
    // a renderer the copy stays where it is and ends the arc at scale 1.
    const float targetScale = renderer ? SetupRect(*renderer, fitSize) : 1.0f;
    // The callback holds a Ref instead of a bare pointer because the session can be cancelled
    // after the copy is gone.
    _sessionCancelled = SessionToken().Register([self = Platform::Ref<FakeItemObject>(this)] {
        if (FakeItemObject* copy = self.GetOrNull()) copy->DestroyItem();
    });
    // The target's world position on every read; the origin once it is gone.
    Target moving([targetRef = Platform::Ref<Platform::Transform>(target)] {
        const Platform::Transform* transform = targetRef.GetOrNull();
        return transform ? transform->Position() : Vector3{};
    });
    PlayCollectAnimation(std::move(moving), targetScale, rotation, std::move(completion), overrides).Forget();
}

// Screen-space box around the sprite, as the lowest and highest projected corner. All four corners
// are needed because rotation or mirroring changes which of them ends up lowest or highest.
Platform::Rect FakeItemObject::GetSpriteScreenRect(const Platform::SpriteRenderer& renderer) {
    const Platform::Sprite* sprite = renderer.GetSprite().get();
    if (!sprite) return {};
    const Platform::Bounds bounds = sprite->GetBounds();
    const Vector3 min = bounds.Min(), max = bounds.Max();
    const float z = bounds.center.z;
    const std::array<Vector3, 4> corners{Vector3{min.x, min.y, z}, Vector3{min.x, max.y, z}, Vector3{max.x, max.y, z},
                                         Vector3{max.x, min.y, z}};
    const Platform::Camera* camera = Main::Game::Camera();
    // Starting from the opposite infinities lets the first corner set both limits.
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector3 world = renderer.GetTransform()->TransformPoint(corner);
        // Without a camera the world coordinates stand in for screen coordinates.
        const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The copy keeps the sprite's aspect; its longer side matches the item's on-screen extent.
float FakeItemObject::SetupRect(const Platform::SpriteRenderer& renderer, Vector2 fitSize) {
    Platform::RectTransform* rect = _rectTransform.GetOrNull();
    const Platform::Sprite* sprite = renderer.GetSprite().get();
    // The size check also protects the aspect division below. Scale 1 is the neutral result when
    // nothing can be measured.
    if (!rect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return 1;
    const Platform::Rect box = GetSpriteScreenRect(renderer);
    rect->SetPosition({box.x + box.width / 2, box.y + box.height / 2, 0});
    const float aspect = sprite->rect.width / sprite->rect.height;
    const float longer = std::max(box.width, box.height);
    // A 200x100 sprite has aspect 2; in a box whose longer side is 80 it becomes 80x40. A 100x200
    // sprite has aspect 0.5 and becomes 40x80.
    const Vector2 size = aspect >= 1 ? Vector2{longer, longer / aspect} : Vector2{longer * aspect, longer};
    rect->SetSizeDelta(size);
    if (size.x <= 0 || size.y <= 0) return 1;
    // The smaller ratio keeps the whole picture inside the target: 80x40 into 40x40 gives min(0.5,
    // 1) = 0.5. The result is relative to the unscaled size, so it replaces the pop scale at the
    // end of the arc and is not multiplied with it.
    return std::min(fitSize.x / size.x, fitSize.y / size.y);
}

Platform::Task<> FakeItemObject::PlayCollectAnimation(Target target, float targetScale, float rotation,
                                                      std::function<void()> completion, Overrides overrides) {
    // A session already cancelled ends the flight at once: its tweens would end without a
    // cancellation being seen here.
    const Platform::CancellationToken token = SessionToken();
    token.ThrowIfCancellationRequested();
    const ItemBarConfig& config = ItemBarConfig::Current();
    const float pop = config.GetScale();
    // Stored in the member before it is awaited, so that OnDestroy can cancel the pop. The arc
    // below reuses the same member, as the two never run together.
    _runningTween = ScaleTweenExtensions::TweenScale(
                        Platform::Ref<Platform::Transform>(_rectTransform), {pop, pop, 1},
                        overrides.scaleTweenSettings.Or(config.CollectScaleUpTweenSettings()), AxisMask::XY)
                        .AddCancellationToken(token);
    co_await _runningTween;
    // A session that ended during the pop stops the flight here, before the root is read again.
    token.ThrowIfCancellationRequested();

    const Vector3 from = _rectTransform->Position();
    // This one reading sets the duration. A target that moves later bends the path but does not
    // change the flight time.
    const Vector3 to = target.Value();
    // Distance in the plane, ignoring z. An offset of 300 by 400 gives 500; at speed 1000 that
    // takes 0.5, which a minimum of 0.6 raises to 0.6.
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    const float speed = overrides.arcTweenSpeed.Or(config.ArcTweenSpeed());
    const float minimum = overrides.arcTweenMinDuration.Or(config.ArcTweenMinimumDuration());
    // A speed that is not positive would make the flight endless.
    const float duration = speed > 0 ? std::max(minimum, distance / speed) : minimum;
    ArcTweenSettings arc = overrides.arcTweenSettings.Or(config.ItemCollectArcTweenSettings()).WithDuration(duration);
    arc.RotationAmount = -rotation;
    // The scale starts from what the pop actually reached and ends at the fitted scale.
    auto tween = ArcTween::Create(Platform::Ref<Platform::Transform>(_rectTransform), {}, std::move(target),
                                  _rectTransform->LocalScale().x, targetScale, arc);
    _runningTween = TweenAdmin::AddTween(tween).AddCancellationToken(token);
    co_await _runningTween;
    token.ThrowIfCancellationRequested();

    // Runs after the cancellation check and before the copy is destroyed, so the copy is still in
    // place while the completion updates the target.
    if (completion) completion();
    DestroyItem();
}

// Reached both from landing and from the session's cancellation; the checks turn a second call
// into a no-op.
void FakeItemObject::DestroyItem() {
    if (!IsAlive() || !GetGameObject() || !GetGameObject()->IsAlive()) return;
    Platform::Destroy(GetGameObject());
}

// Destroyed by anyone: the running tween must not reach a dead transform.
void FakeItemObject::OnDestroy() {
    _runningTween.Cancel();
    // Takes the callback back from the session's token, which can outlive many copies.
    _sessionCancelled.Dispose();
}

}  // namespace ZuvodoRazidav::InGame::ItemBar
