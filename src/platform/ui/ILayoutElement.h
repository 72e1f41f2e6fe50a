#pragma once
// A component that tells layout how large its rectangle wants to be. Sizes of -1 are not set;
// where several elements sit on one object, the highest layout priority speaks. The input steps
// let an element measure itself before its sizes are read.

namespace Platform::UI {

class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;

protected:
    ~ILayoutElement() = default;
};

}  // namespace Platform::UI
