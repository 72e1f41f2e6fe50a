/*
 * Turns a sub-context definition into a live child context, either one that exists already or one
 * instantiated from a template. An incomplete definition only holds a place in the list:
 * FromInstance or FromTemplate replaces it through Complete and returns the new definition for
 * further chaining. CreateInstance then yields the child, and throws on a definition that was
 * never completed.
 */
#include "framework/core/servicelocator/ContextInitializer.h"

#include <algorithm>
#include <string>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/IncompleteContextInitializer.h"
#include "framework/core/servicelocator/InstancedObjectContextInitializer.h"
#include "framework/core/servicelocator/TemplateObjectContextInitializer.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"

namespace Velmo::Tamber::ServiceLocator {

// The downcast holds because SetInstance, the one writer of _instance, takes a Context.
Context* ContextInitializer::Instance() const { return static_cast<Context*>(_instance.GetOrNull()); }

void ContextInitializer::SetInstance(Context* instance) { _instance = Platform::Ref<Platform::Component>(instance); }

Context* IncompleteContextInitializer::CreateInstance() { throw IncompleteContextDefinitionException::Create(); }

InstancedObjectContextInitializer& IncompleteContextInitializer::FromInstance(Context& context) {
    return Complete(std::make_shared<InstancedObjectContextInitializer>(initializersRef, context));
}

TemplateObjectContextInitializer& IncompleteContextInitializer::FromTemplate(
    std::shared_ptr<const Platform::Prefab> contextTemplate) {
    return Complete(std::make_shared<TemplateObjectContextInitializer>(initializersRef, std::move(contextTemplate)));
}

template <typename D>
D& IncompleteContextInitializer::Complete(std::shared_ptr<D> made) {
    auto& list = initializersRef->list;
    // Removes this definition by identity, then appends its replacement: with [this, B] the list
    // becomes [B, made]. initializersRef is still read through this after the erase, so another
    // owner must keep this object alive.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& entry) { return entry.get() == this; }),
               list.end());
    list.push_back(made);
    initializersRef->made.push_back(made);
    return *made;
}

InstancedObjectContextInitializer::InstancedObjectContextInitializer(ContextInitializers* initializersRef,
                                                                     Context& instance)
    : ExposingContextInitializer(initializersRef), _context(&instance) {}

Context* InstancedObjectContextInitializer::CreateInstance() { return static_cast<Context*>(_context.Get()); }

TemplateObjectContextInitializer::TemplateObjectContextInitializer(
    ContextInitializers* initializersRef, std::shared_ptr<const Platform::Prefab> contextTemplate)
    : ExposingContextInitializer(initializersRef), _template(std::move(contextTemplate)) {}

TemplateObjectContextInitializer& TemplateObjectContextInitializer::WithParent(Platform::Transform* parent) {
    _placement.parent = parent;
    return *this;
}

TemplateObjectContextInitializer& TemplateObjectContextInitializer::WithPositionAndRotation(
    const Platform::Vector3& position, const Platform::Quaternion& rotation) {
    // Only recorded here; CreateInstance reads the placement, so a call made after it has no
    // effect on that child.
    _placement.position = position;
    _placement.rotation = rotation;
    return *this;
}

Context* TemplateObjectContextInitializer::CreateInstance() {
    if (!_template) throw Platform::NullReferenceException("The context template is not set.");
    Platform::GameObject* root = _placement.Instantiate(*_template);
    if (Context* context = root->GetComponent<Context>()) return context;
    // The instantiated root would otherwise stay in the scene although no context came of it. The
    // message takes its name from the template because the root is gone by then.
    Platform::DestroyImmediate(root);
    throw Platform::NullReferenceException("The template '" + _template->Name() + "' has no Context on its root.");
}

}  // namespace Velmo::Tamber::ServiceLocator
