#pragma once
// The stream a viewer queues its non-forced openings on: one view at a time, lowest queue
// priority first. Single use: its listeners go when it finishes.

#include "framework/core/servicelocator/Stream.h"

namespace Velmo::Tamber::View {

class ViewStream : public ServiceLocator::Stream {};

}  // namespace Velmo::Tamber::View
