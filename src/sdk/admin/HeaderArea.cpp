/*
 * Keeps the most recently started strip in one file-wide reference, which Start sets,
 * ResetForTests empties and AddItem reads to find the parent of a new item, throwing while it is
 * empty.
 */
#include "sdk/admin/HeaderArea.h"

#include "platform/object/Exceptions.h"

namespace {
Platform::Ref<HeaderArea> _Instance;
}  // namespace

HeaderArea* HeaderArea::Instance() { return _Instance.GetOrNull(); }

void HeaderArea::ResetForTests() { _Instance = nullptr; }

void HeaderArea::Start() { _Instance = this; }

Platform::GameObject* HeaderArea::AddItem(const Platform::Prefab* item) {
    HeaderArea* strip = _Instance.GetOrNull();
    if (!strip) throw Platform::NullReferenceException("The admin header strip has not started.");
    return Platform::Instantiate(item, strip->GetGameObject()->GetTransform());
}
