/*
 * Gives the common events one shared constant handle per standard screen, so callers need not
 * spell a screen's text themselves. The class adds no data of its own: a handle is a
 * ScreenInternal holding the text that ToString returns, and can be passed wherever a reference to
 * that base is taken. The handles are declared inside the class and built from their texts below
 * it.
 */
#pragma once
// The standard screens of the common events, one instance each. (The system keeps them outside
// every namespace; here they sit at the SDK's root.)

#include "sdk/gamedata/ScreenInternal.h"

namespace Velmo::Ostrel {

class ScreenName : public GameData::ScreenInternal {
public:
    static const ScreenName Menu;
    static const ScreenName Game;
    static const ScreenName GameOver;
    static const ScreenName QuitGame;
    static const ScreenName SelectableGift;
    static const ScreenName LevelSuccess;
    static const ScreenName FortuneWheel;
    static const ScreenName ExtraWord;
    static const ScreenName Pause;
    static const ScreenName Settings;
    static const ScreenName Shop;
    static const ScreenName Profile;
    static const ScreenName Leaderboard;
    static const ScreenName Achievements;
    static const ScreenName DailyChallenge;
    static const ScreenName Tournament;
    static const ScreenName Tutorial;
    static const ScreenName Background;

private:
    using ScreenInternal::ScreenInternal;
};

// The definitions stand after the class because its type is still incomplete inside its own body,
// where these members can only be declared. Being inline, each has one instance in the program
// however many source files include the header.
inline const ScreenName ScreenName::Menu{"Menu"};
inline const ScreenName ScreenName::Game{"Game"};
inline const ScreenName ScreenName::GameOver{"GameOver"};
inline const ScreenName ScreenName::QuitGame{"QuitGame"};
inline const ScreenName ScreenName::SelectableGift{"SelectableGift"};
inline const ScreenName ScreenName::LevelSuccess{"LevelSuccess"};
inline const ScreenName ScreenName::FortuneWheel{"FortuneWheel"};
inline const ScreenName ScreenName::ExtraWord{"ExtraWord"};
inline const ScreenName ScreenName::Pause{"Pause"};
inline const ScreenName ScreenName::Settings{"Settings"};
inline const ScreenName ScreenName::Shop{"Shop"};
inline const ScreenName ScreenName::Profile{"Profile"};
inline const ScreenName ScreenName::Leaderboard{"Leaderboard"};
inline const ScreenName ScreenName::Achievements{"Achievements"};
// The text differs from the constant's name here: ToString gives "DailyMeta".
inline const ScreenName ScreenName::DailyChallenge{"DailyMeta"};
inline const ScreenName ScreenName::Tournament{"Tournament"};
inline const ScreenName ScreenName::Tutorial{"Tutorial"};
inline const ScreenName ScreenName::Background{"Background"};

}  // namespace Velmo::Ostrel
