/*
 * Names the stages of an opening; a ViewOperator starts at Closed.
 */
#pragma once

namespace Velmo::Tamber::View {

enum class ViewState { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

}  // namespace Velmo::Tamber::View
