#pragma once
// A vertical list whose items the frame places itself from the scroll position: the scroll view
// only turns drags into a position and gets its content sized to the list. Items keep the parents
// the screen gave them; the frame moves them with parallax, stretches anchored ones over a span,
// shows ranged ones only inside their range and switches off the ones far from the window.
// Without reversing, position 0 is the bottom of the list; reversed, the top. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "kivo/core/types/Range.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::UI::Common {

class VerticalScrollFrame : public Platform::Component {
public:
    struct ItemAnchors {
        float BeginPos = 0;
        float EndPos = 0;
        // When set, the end is the content height minus this margin.
        Kivo::Core::Types::Optional::OptionalValue<float> EndMargin;
        // Clips the stretched item to the visible window.
        bool KeepInFrame = false;
    };

    struct FrameItem {
        Platform::Ref<Platform::RectTransform> RectTransform;
        float PosY = 0;
        // 1 (and 0) moves with the content.
        float ParallaxFactor = 1;
        Kivo::Core::Types::Optional::OptionalValue<Kivo::Core::Types::Range> VisibilityRange;
        bool IsStatic = false;
        bool AllowCustomPivot = false;
        bool IsFluid = false;
        Kivo::Core::Types::Optional::OptionalValue<ItemAnchors> Anchors;
        bool DisableCulling = false;

        float Height() const;
        float Begin() const { return PosY; }
        float End() const { return PosY + Height(); }
        float Mid() const { return PosY + Height() / 2; }
    };

    template <typename T>
    using FrameItemEditCallback = void (*)(FrameItem& item, T state);

    // Returns the new item's index; callers position it with ForceUpdate.
    int AddItem(FrameItem item);
    // An index outside the list logs "Index {0} is out of range." and changes nothing.
    void SetItemPos(int index, float posY);
    template <typename T>
    void EditItem(int index, T state, FrameItemEditCallback<T> callback) {
        if (!CheckIndex(index)) return;
        FrameItem copy = _frameItems[static_cast<std::size_t>(index)];
        callback(copy, state);
        _frameItems[static_cast<std::size_t>(index)] = std::move(copy);
        PositionItem(static_cast<std::size_t>(index));
    }
    void SetEndMargin(float margin);
    void ForceUpdate();
    void SetScroll(float posY);
    void SetIsInteractable(bool isInteractable);
    void AnimateScrollToFrame(float begin, float height, float margin);
    float GetFrameItemChildPosY(int frameItemIndex, const Platform::RectTransform& child,
                                Platform::Vector2 normalizedAnchor) const;
    float GetFrameItemChildPosYByRect(const Platform::Rect& rect, Platform::Vector2 normalizedAnchor,
                                      int frameItemIndex = -1, const FrameItem* item = nullptr) const;
    void MoveToTopLayer(Platform::Transform* transform, bool worldPositionStays);

    float ContentHeight() const;
    float FrameHeight() const;
    float MaxScroll() const { return ContentHeight() - FrameHeight(); }
    float PosY() const { return _posY; }
    const std::vector<FrameItem>& Items() const { return _frameItems; }
    bool IsListeningScrollRect() const { return _isListeningScrollRect; }

    // --- Designer settings ---
    void SetScrollRect(Platform::UI::ScrollRect* scrollRect);
    void SetReverse(bool reverse) { Reverse_ = reverse; }
    void SetScrollAnimationTweenSettings(Kivo::Systems::TweenSystem::TweenSettings settings) {
        ScrollAnimationTweenSettings_ = std::move(settings);
    }
    void SetTopLayer(Platform::Transform* layer) { TopLayer_ = layer; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What a pass over the items reads once: the window's height, and the rectangle of the
    // parent the items share, kept while nothing drawn has changed since it was read.
    struct Pass {
        float frameHeight = 0;
        const Platform::Transform* parent = nullptr;
        std::uint64_t parentChanges = 0;
        Platform::Rect parentRect;
    };

    bool CheckIndex(int index) const;
    void OnScrollValueChanged(Platform::Vector2 value);
    void ApplyScroll(float posY, float normalized);
    void UpdateContentSize();
    void PositionItem(std::size_t index);
    void PositionItems();
    void PositionItem(std::size_t index, Pass& pass);
    static float ItemHeight(const Platform::RectTransform& rect, Pass& pass);
    bool PlaceAnchored(const FrameItem& item, Platform::RectTransform& rect, float s, float d, float frameHeight);
    void SetItemActive(std::size_t index, bool active);
    void Subscribe();

    Platform::Ref<Platform::UI::ScrollRect> ScrollRect_;
    bool Reverse_ = false;
    Kivo::Systems::TweenSystem::TweenSettings ScrollAnimationTweenSettings_ =
        Kivo::Systems::TweenSystem::TweenSettings::Default();
    Platform::Ref<Platform::Transform> TopLayer_;

    std::vector<FrameItem> _frameItems;
    std::vector<bool> _itemActiveStates;
    float _posY = 0;
    bool _isListeningScrollRect = false;
    float _endMargin = 0;
    Kivo::Systems::TweenSystem::Main::TweenHandle _scrollToFrameTween;
    Platform::SubscriptionToken _valueChangedToken;
    Platform::Ref<Platform::UI::ScrollRect> _subscribedTo;
};

}  // namespace ZuvodoRazidav::UI::Common
