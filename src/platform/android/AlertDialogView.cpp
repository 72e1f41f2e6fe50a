/*
 * Lays out and draws one alert dialog as a card on an overlay screen, from a snapshot of the
 * dialog's state. Show first estimates the height of each part to size the card, then places the
 * parts from the top down and the buttons along the foot. The drawing keeps no link to the dialog
 * object: a click goes back through AndroidDialogs with the dialog's number.
 */
#include "platform/android/AlertDialogView.h"

#include <algorithm>
#include <cmath>

#include "platform/android/AndroidDialogs.h"
#include "platform/lang/Utf16.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/VendorScreen.h"

namespace Platform {

namespace {
using Vendors::VendorScreen;

constexpr Color Dim{0, 0, 0, 0.6f};
constexpr Color Accent{0.1f, 0.45f, 0.91f, 1};
constexpr Color Disabled{0.78f, 0.79f, 0.81f, 1};
constexpr Color FieldFill{0.93f, 0.94f, 0.96f, 1};
constexpr float CardWidth = 900;
constexpr float Margin = 60;
constexpr float TextWidth = CardWidth - 2 * Margin;
constexpr int TitleSize = 50;
constexpr int MessageSize = 40;
constexpr float ButtonHeight = 110;
constexpr float ButtonGap = 24;

// Lines a text of that size takes in the text width: about half a size per character.
int LineCount(std::string_view text, int size) {
    // An estimate, not a measurement. At size 40 a character counts as 20.8 wide, so 780 / 20.8
    // gives 37 characters per line after truncation.
    const auto perLine = static_cast<std::size_t>(TextWidth / (0.52f * size));
    int lines = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find('\n', from);
        const std::size_t length = Utf16::Length(text.substr(from, end == std::string_view::npos ? end : end - from));
        // Rounds up, and counts an empty line as one: 80 characters at 37 per line give (80 + 36)
        // / 37 = 3 lines. A trailing line break therefore adds a line as well.
        lines += static_cast<int>(std::max<std::size_t>(1, (length + perLine - 1) / perLine));
        if (end == std::string_view::npos) return lines;
        from = end + 1;
    }
}

float ButtonWidth(std::string_view label) {
    // Each UTF-16 unit adds about 25 to a base of 80, with 220 as the floor. "OK" would come to
    // 130 and gets 220; ten characters get about 331.
    return std::max(220.0f, 0.6f * ButtonHeight * 0.38f * static_cast<float>(Utf16::Length(label)) + 80);
}
}  // namespace

std::string_view AlertDialogView::ButtonName(int which) {
    switch (which) {
        case AndroidAlertDialog::BUTTON_POSITIVE: return "AlertPositive";
        case AndroidAlertDialog::BUTTON_NEGATIVE: return "AlertNegative";
        case AndroidAlertDialog::BUTTON_NEUTRAL: return "AlertNeutral";
    }
    return "AlertButton";
}

VendorScreen& AlertDialogView::Show(const AndroidAlertDialog::State& state) {
    VendorScreen& screen = VendorScreen::Open(ObjectName, Dim);
    GameObject& root = *screen.GetGameObject();

    const float titleHeight = state.title.empty() ? 0 : LineCount(state.title, TitleSize) * TitleSize * 1.3f;
    const float messageHeight =
        state.message.text.empty() ? 0 : LineCount(state.message.text, MessageSize) * MessageSize * 1.3f;
    const float fieldHeight = state.hasField ? 110 : 0;
    const float gaps = (titleHeight > 0 ? 30 : 0) + (messageHeight > 0 ? 30 : 0) + (fieldHeight > 0 ? 30 : 0);
    // With one title line, one message line and no field: 60 + 65 + 52 + 60 + 110 + 60 = 407.
    const float cardHeight = Margin + titleHeight + messageHeight + fieldHeight + gaps + ButtonHeight + Margin;

    GameObject& card = VendorScreen::Part(root, "AlertCard", {0, 0}, {CardWidth, cardHeight});
    screen.Panel(card, VendorScreen::White);
    // Positions are centres relative to the card's centre, with y upwards; top is the upper edge
    // of the free space. In the 407 card it starts at 143.5, the title's centre lands at 111, and
    // top moves to 48.5. The step of 30 after each part has to equal the one in gaps, or the last
    // part would not end where the buttons begin.
    float top = cardHeight / 2 - Margin;
    if (titleHeight > 0) {
        VendorScreen::Label(VendorScreen::Part(card, "AlertTitle", {0, top - titleHeight / 2}, {TextWidth, titleHeight}),
                            state.title, TitleSize, VendorScreen::Ink, TextAnchor::UpperLeft, FontStyle::Bold);
        top -= titleHeight + 30;
    }
    if (messageHeight > 0) {
        // The height comes from the plain text while the rich text is drawn, so markup does not
        // count towards the line estimate.
        UI::Text& message = VendorScreen::Label(
            VendorScreen::Part(card, "AlertMessage", {0, top - messageHeight / 2}, {TextWidth, messageHeight}),
            state.message.ToRichText(), MessageSize, VendorScreen::SoftInk, TextAnchor::UpperLeft);
        message.SetSupportRichText(true);
        top -= messageHeight + 30;
    }
    if (state.hasField) {
        GameObject& field = VendorScreen::Part(card, FieldName, {0, top - fieldHeight / 2}, {TextWidth, fieldHeight});
        screen.Panel(field, FieldFill);
        VendorScreen::Label(VendorScreen::Part(field, "AlertFieldText", {0, 0}, {TextWidth - 40, fieldHeight}),
                            state.fieldText, MessageSize, VendorScreen::Ink, TextAnchor::MiddleLeft);
    }

    // Positive rightmost, negative to its left, neutral at the left edge.
    const float foot = -cardHeight / 2 + Margin + ButtonHeight / 2;
    // The right edge still free for the next button. With two buttons 220 wide, the positive one
    // is centred at 390 - 110 = 280, right then becomes 146, and the negative one is centred at
    // 36.
    float right = CardWidth / 2 - Margin;
    // Walks a fixed order instead of the list's own, so the layout does not depend on the order in
    // which the builder's setters were called.
    for (const int which : {AndroidAlertDialog::BUTTON_POSITIVE, AndroidAlertDialog::BUTTON_NEGATIVE,
                            AndroidAlertDialog::BUTTON_NEUTRAL}) {
        const auto found = std::find_if(state.buttons.begin(), state.buttons.end(),
                                        [which](const AndroidAlertDialog::Button& button) { return button.which == which; });
        if (found == state.buttons.end()) continue;
        const float width = ButtonWidth(found->label);
        const float centre = which == AndroidAlertDialog::BUTTON_NEUTRAL ? -CardWidth / 2 + Margin + width / 2
                                                                         : right - width / 2;
        // The neutral button is placed from the left edge and takes nothing from the space on the
        // right.
        if (which != AndroidAlertDialog::BUTTON_NEUTRAL) right -= width + ButtonGap;
        // The click handler runs after this method has returned, when the state reference may no
        // longer be valid, so it captures plain copies.
        const int dialog = state.number;
        const bool enabled = found->enabled;
        UI::Button& button = screen.Button(card, ButtonName(which), found->label, {centre, foot}, {width, ButtonHeight},
                                           enabled ? Accent : Disabled, VendorScreen::White, [dialog, which, enabled] {
                                               if (enabled) AndroidDialogs::Press(dialog, which);
                                           });
        button.SetInteractable(enabled);
    }
    return screen;
}

}  // namespace Platform
