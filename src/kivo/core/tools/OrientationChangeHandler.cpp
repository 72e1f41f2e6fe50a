/*
 * Turns a repeated poll into a change event. Initialize appends Poll to the update phase; Poll
 * compares the device's reading with the one stored orientation and, on a change, stores it, logs
 * it and raises DidChangeOrientation.
 */
#include "kivo/core/tools/OrientationChangeHandler.h"

#include <string>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/app/Debug.h"
#include "platform/input/Input.h"
#include "platform/loop/LoopPhases.h"

namespace Kivo::Core::Tools {

using Platform::DeviceOrientation;

Platform::Event<DeviceOrientation> OrientationChangeHandler::DidChangeOrientation;
// Unknown never passes IsValidOrientation, so the first valid reading differs from it and raises
// the event, even though the device may not have turned.
DeviceOrientation OrientationChangeHandler::_lastOrientation = DeviceOrientation::Unknown;

void OrientationChangeHandler::Initialize() {
    Logging::KivoLogger::Method();
    Utilities::Engine::PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::Update>(
        Platform::TypeId::Of<OrientationChangeHandler>(), &OrientationChangeHandler::Poll);
}

DeviceOrientation OrientationChangeHandler::CurrentOrientation() { return Platform::Input::GetDeviceOrientation(); }

bool OrientationChangeHandler::IsValidOrientation(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown:
        case DeviceOrientation::LandscapeLeft:
        case DeviceOrientation::LandscapeRight: return true;
        default: return false;
    }
}

void OrientationChangeHandler::Poll() {
    DeviceOrientation orientation = CurrentOrientation();
    // Skipped readings leave the stored orientation alone: Portrait, face up, Portrait raises one
    // event, while Portrait, face up, LandscapeLeft raises two.
    if (!IsValidOrientation(orientation) || orientation == _lastOrientation) return;
    // Stored before the event goes out, so the next poll compares with the new orientation
    // whatever the subscribers do.
    _lastOrientation = orientation;
    Platform::Debug::Log(std::string("Orientation changed to: ") + Platform::DeviceOrientationName(orientation));
    DidChangeOrientation.Invoke(orientation);
}

void OrientationChangeHandler::ResetForTests() {
    DidChangeOrientation.Clear();
    _lastOrientation = DeviceOrientation::Unknown;
}

}  // namespace Kivo::Core::Tools
