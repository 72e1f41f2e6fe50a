#pragma once
// SPYGLADE_ADDRESS_SANITIZER is 1 in a build under AddressSanitizer, whichever compiler: g++
// names it __SANITIZE_ADDRESS__, clang answers __has_feature.

#if defined(__SANITIZE_ADDRESS__)
#define SPYGLADE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPYGLADE_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef SPYGLADE_ADDRESS_SANITIZER
#define SPYGLADE_ADDRESS_SANITIZER 0
#endif
