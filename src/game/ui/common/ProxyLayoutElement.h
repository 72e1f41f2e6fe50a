#pragma once
// Lays its object out as large as another rectangle prefers to be: preferred sizes are the
// source's, the rest is not set. Main thread.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ILayoutElement.h"

namespace ZuvodoRazidav::UI::Common {

class ProxyLayoutElement : public Platform::Component, public Platform::UI::ILayoutElement {
public:
    void SetSource(Platform::RectTransform* source) { Source_ = source; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return -1; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return -1; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 1; }

private:
    Platform::Ref<Platform::RectTransform> Source_;
};

}  // namespace ZuvodoRazidav::UI::Common
