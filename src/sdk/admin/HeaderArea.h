#pragma once
// The admin header strip: once it has started, items are added under it from their templates.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

class HeaderArea : public Platform::Component {
public:
    // Template settings.
    Platform::Ref<Platform::GameObject> _headerArea;

    // A new item from the template under the strip; throws NullReferenceException before the strip
    // has started.
    static Platform::GameObject* AddItem(const Platform::Prefab* item);
    static HeaderArea* Instance();
    static void ResetForTests();

protected:
    void Start() override;
};
