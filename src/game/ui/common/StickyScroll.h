#pragma once
// Keeps one row of a scrolled list on screen: while the row would leave the viewport it stays
// pinned near the edge it leaves by, and a hidden placeholder keeps its place in the list. The
// row lives under this object while attached and goes back to its place when another is attached.
// Main thread.

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::UI::Common {

class StickyScroll : public Platform::Component {
public:
    // Once, before AttachElement.
    void InitializeComponents();
    // None does nothing; a previously pinned row goes back first.
    void AttachElement(Platform::RectTransform* element);

    Platform::RectTransform* StickyElement() const { return _stickyElement.GetOrNull(); }
    Platform::RectTransform* Placeholder() const { return _placeholder.GetOrNull(); }

    void SetTopOffsetPercentage(float value) { TopOffsetPercentage_ = value; }
    void SetBotOffsetPercentage(float value) { BotOffsetPercentage_ = value; }

protected:
    void OnDestroy() override;

private:
    void Detach();
    void UpdateSticky();

    float TopOffsetPercentage_ = 0.1f;
    float BotOffsetPercentage_ = 0.1f;

    Platform::Ref<Platform::UI::ScrollRect> _scrollRect;
    Platform::Ref<Platform::RectTransform> _content;
    Platform::Ref<Platform::RectTransform> _viewport;
    Platform::Ref<Platform::RectTransform> _stickyElement;
    Platform::Ref<Platform::RectTransform> _placeholder;
    Platform::SubscriptionToken _valueChangedToken;
};

}  // namespace ZuvodoRazidav::UI::Common
