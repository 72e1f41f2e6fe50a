#pragma once
// What showed the arcade promotion popup: it picks the store link and is the analytics parameter
// "type".

namespace Velmo::Ostrel::Tools {

enum class ArcadePromotionLinkType { ColdOpen = 0, AfterAd = 1 };

}  // namespace Velmo::Ostrel::Tools
