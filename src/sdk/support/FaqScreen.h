/*
 * Pairs a screen with a kind, so the back logic can ask separately which screen to open again and
 * whether the step leaves the help centre. Back-stack records hold a pointer to a FaqScreen, not a
 * copy.
 */
#pragma once
// The back stack's screens and their kinds: four shared values for the process.

namespace Velmo::Ostrel::Tools::Support {

enum class Screen { HelpCenter = 0, ArticleList = 1, Article = 2, Empty = 3 };
enum class ScreenType { HelpCenter = 0, None = 1 };

class FaqScreen {
public:
    constexpr FaqScreen(Support::Screen screen, Support::ScreenType type) : _screen(screen), _type(type) {}
    Support::Screen Screen() const { return _screen; }
    Support::ScreenType ScreenType() const { return _type; }

    static const FaqScreen MyHelpCenter;
    static const FaqScreen ArticleListScreen;
    static const FaqScreen ArticleScreen;
    static const FaqScreen Empty;

private:
    Support::Screen _screen;
    Support::ScreenType _type;
};

// Defined outside the class because a constexpr object needs the complete type; inline gives the
// process one object per screen, with one address for the records' pointers.
inline constexpr FaqScreen FaqScreen::MyHelpCenter{Screen::HelpCenter, ScreenType::HelpCenter};
inline constexpr FaqScreen FaqScreen::ArticleListScreen{Screen::ArticleList, ScreenType::HelpCenter};
inline constexpr FaqScreen FaqScreen::ArticleScreen{Screen::Article, ScreenType::HelpCenter};
inline constexpr FaqScreen FaqScreen::Empty{Screen::Empty, ScreenType::None};

}  // namespace Velmo::Ostrel::Tools::Support
