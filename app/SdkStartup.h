#pragma once
// The UI demo's start of the SDK (the game starts it from its own start-up): the start-up
// adapter's routine on the engine layer's routine runner with the minimum splash time, the
// loading bar's value kept from its progress reports, and the line "SDK start-up completed,
// loading bar at <value>" in the log once it calls back. Call after the engine has started.

namespace Spyglade {

class SdkStartup {
public:
    static constexpr float MinimumSplashSeconds = 3.0f;

    static void Start();
};

}  // namespace Spyglade
