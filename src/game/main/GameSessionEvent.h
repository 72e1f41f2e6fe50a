#pragma once
// What the level session tells the post-level orchestration; only WillEnd is acted on.

namespace ZuvodoRazidav::Main {

enum class GameSessionEventType { WillBegin = 0, DidCreateItems = 1, WillEnd = 2 };

struct GameSessionEvent {
    GameSessionEventType Type;

    // A successful level end.
    static constexpr GameSessionEvent Success() { return GameSessionEvent{GameSessionEventType::WillEnd}; }
};

}  // namespace ZuvodoRazidav::Main
