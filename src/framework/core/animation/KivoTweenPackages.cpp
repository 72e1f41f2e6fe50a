/*
 * Fills the wrapper's package table with two sets of operations, one for tweens held by shared
 * pointer and one for handle values, plus a reader that names a pointed-to tween by its own class.
 * The wrapper passes back the std::any it holds, and each operation casts it to the type its
 * package stores. Register has to run before a wrapper is built around such a tween, because the
 * constructor looks the package up.
 */
#include "framework/core/animation/KivoTweenPackages.h"

#include <any>
#include <memory>
#include <typeindex>

#include "framework/core/animation/TweenWrapper.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/main/TweenObjectOperations.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::Animation {

namespace {

using Kivo::Systems::TweenSystem::ITween;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Main::TweenObjectOperations;
using ObjectTween = std::shared_ptr<ITween>;

// Every tween kind of the system lives here; TweenHandle lives in Main, so the two never overlap.
constexpr const char* ObjectTweensRoot = "Kivo.Systems.TweenSystem.Tweens.";
// A whole type name, not a namespace; since the match is by prefix, a longer name that begins with
// it matches too.
constexpr const char* HandleTweensRoot = "Kivo.Systems.TweenSystem.Main.TweenHandle";

// The held type must be exactly std::shared_ptr<ITween>; a shared pointer to a derived class fails
// the cast with std::bad_any_cast.
const ObjectTween& ObjectOf(const std::any& tween) { return std::any_cast<const ObjectTween&>(tween); }
// Yields a reference into the std::any, so SetPaused, GoTo and Stop act on the stored handle and
// not on a copy.
TweenHandle& HandleOf(std::any& tween) { return std::any_cast<TweenHandle&>(tween); }

// An empty pointer is no tween at all.
const std::string& ObjectTypeName(const std::any& tween) {
    const ObjectTween& object = ObjectOf(tween);
    if (!object) throw Platform::ArgumentNullException("tweenOrSequence");
    // Through this reference typeid sees the class behind the pointer, which is the name the
    // prefix is matched against.
    const ITween& held = *object;
    return Platform::RuntimeFullTypeName(typeid(held));
}

TweenWrapper::PackageOperations ObjectOperations() {
    TweenWrapper::PackageOperations operations;
    operations.Pause = [](std::any& tween) { TweenObjectOperations::SetPaused(ObjectOf(tween), true); };
    operations.Duration = [](const std::any& tween) { return TweenObjectOperations::TotalLength(ObjectOf(tween)); };
    operations.GoTo = [](std::any& tween, float time) { TweenObjectOperations::GoTo(ObjectOf(tween), time); };
    operations.Kill = [](std::any& tween) { TweenObjectOperations::Stop(ObjectOf(tween)); };
    return operations;
}

TweenWrapper::PackageOperations HandleOperations() {
    TweenWrapper::PackageOperations operations;
    operations.Pause = [](std::any& tween) { HandleOf(tween).SetPaused(true); };
    operations.Duration = [](const std::any& tween) { return std::any_cast<const TweenHandle&>(tween).TotalLength(); };
    operations.GoTo = [](std::any& tween, float time) { HandleOf(tween).GoTo(time); };
    operations.Kill = [](std::any& tween) { HandleOf(tween).Stop(); };
    return operations;
}

}  // namespace

void KivoTweenPackages::Register() {
    // Without the reader the wrapper would match the name of the shared_ptr type itself. Handles
    // need none, as their held type is already the one to name.
    TweenWrapper::RegisterTypeNameReader(std::type_index(typeid(ObjectTween)), &ObjectTypeName);
    TweenWrapper::RegisterPackage(TweenWrapper::TweenLibrary::ObjectTweens, ObjectTweensRoot, ObjectOperations());
    TweenWrapper::RegisterPackage(TweenWrapper::TweenLibrary::HandleTweens, HandleTweensRoot, HandleOperations());
}

}  // namespace Velmo::Tamber::Animation
