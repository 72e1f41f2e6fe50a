#pragma once
// A meta event's place in the main-menu routine orders. It holds nothing: only its identity
// counts; each event's settings reference one handle and the sorting lists reference the same.

namespace ZuvodoRazidav::Meta {

class MetaEventSortingHandle {};

}  // namespace ZuvodoRazidav::Meta
