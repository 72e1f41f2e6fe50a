#pragma once
// The developer panel's members of the game's module and of the engine systems it references, in
// the order a scan of the modules would find them: per type its buttons, then its inputs.

namespace ZuvodoRazidav::Development::DevPanel {

class GameDevPanelMembers {
public:
    GameDevPanelMembers() = delete;

    static void Register();

private:
    static void RegisterGameModule();
    static void RegisterEngineSystems();
};

}  // namespace ZuvodoRazidav::Development::DevPanel
