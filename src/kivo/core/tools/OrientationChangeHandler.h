#pragma once
// Polls the device orientation in the update phase and raises an event when it turns to another
// screen orientation. Nothing in the program starts the poll; subscribers exist all the same.

#include "platform/input/DeviceOrientation.h"
#include "platform/object/Event.h"

namespace Kivo::Core::Tools {

class OrientationChangeHandler {
public:
    static Platform::Event<Platform::DeviceOrientation> DidChangeOrientation;

    static void Initialize();

    // What the device reports now (not the stored orientation).
    static Platform::DeviceOrientation CurrentOrientation();
    // The four screen orientations; not unknown, face up or face down.
    static bool IsValidOrientation(Platform::DeviceOrientation orientation);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void Poll();
    static Platform::DeviceOrientation _lastOrientation;
};

}  // namespace Kivo::Core::Tools
