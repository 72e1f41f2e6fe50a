/*
 * Measures the question and the answer, stretches the ones that are too short, then shifts the
 * answer and enlarges the container by the measured growth. Heights only ever increase here, and a
 * missing text or container is skipped and counts as no growth.
 */
#include "game/ui/viewcontrollers/support/HelpItemHeightFitter.h"

#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

namespace {

Platform::RectTransform* RectOf(Platform::Component* component) {
    return component ? dynamic_cast<Platform::RectTransform*>(component->GetTransform()) : nullptr;
}

void Grow(Platform::RectTransform& rect, float by) {
    rect.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, rect.GetRect().height + by);
}

void MoveDown(Platform::RectTransform& rect, float by) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Platform::Vector2{0, by});
}

}  // namespace

float HelpItemHeightFitter::FitText(Platform::UI::Text* text) {
    Platform::RectTransform* rect = RectOf(text);
    if (!rect) return 0;
    const float height = rect->GetRect().height;
    // With a height of 60, a preferred height of 100 and a middle pivot, the difference is 40: the
    // rectangle becomes 100 tall and moves down 20, which cancels the 20 it gained upwards.
    const float difference = text->PreferredHeight() - height;
    if (difference <= 0) return 0;
    rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height + difference);
    MoveDown(*rect, difference * rect->Pivot().y);
    return difference;
}

void HelpItemHeightFitter::Refresh() {
    const float question = FitText(Question_.GetOrNull());
    const float answer = FitText(Answer_.GetOrNull());
    if (question != 0)
        if (Platform::RectTransform* answerRect = RectOf(Answer_.GetOrNull())) MoveDown(*answerRect, question);
    if (question + answer != 0)
        if (Platform::RectTransform* container = Container_.GetOrNull()) Grow(*container, question + answer);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
