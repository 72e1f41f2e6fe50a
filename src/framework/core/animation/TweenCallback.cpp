/*
 * Both overloads hand their listener to SafeInvoke; the float one also passes on the value given
 * by the subclass.
 */
#include "framework/core/animation/TweenCallback.h"

#include "framework/core/tools/SafeListenerExtensions.h"

namespace Velmo::Tamber::Animation {

void TweenActionCallback::Invoke() const { Tools::SafeListenerExtensions::SafeInvoke(action); }

void TweenActionFCallback::Invoke(float value) const { Tools::SafeListenerExtensions::SafeInvoke(action, value); }

}  // namespace Velmo::Tamber::Animation
