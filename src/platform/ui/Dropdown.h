#pragma once
// A list to pick one text from: its caption shows the chosen option's text; a click (while active
// and interactable) opens the list below it, one item per option, each with a Toggle (on for the
// chosen one) and a label. The items are made when the list opens and destroyed when it closes, so
// a handler of the same click can change them (ItemToggles); a click on an item chooses it and
// closes the list, a second click on the dropdown closes it without a choice.
//
// Value is the chosen index, kept within the options (0 for none); SetValue raises onValueChanged
// with the new index when it changes, SetValueWithoutNotify does not. Replacing the options keeps
// the value in range and shows the caption anew. Main thread.

#include <string>
#include <vector>

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* ListName = "Dropdown List";

    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }
    void AddOptions(const std::vector<std::string>& options);

    int Value() const { return _value; }
    void SetValue(int value) { Assign(value, true); }
    void SetValueWithoutNotify(int value) { Assign(value, false); }

    UI::Text* CaptionText() const { return _captionText.GetOrNull(); }
    void SetCaptionText(UI::Text* caption);

    void OnPointerClick(PointerEventData& eventData) override;
    // A click as a pointer gives it.
    void Press();

    bool IsExpanded() const { return _list.GetOrNull() != nullptr; }
    void Show();
    void Hide();
    // The open list's item toggles in option order; empty while it is closed.
    std::vector<Toggle*> ItemToggles() const;
    GameObject* List() const { return _list.GetOrNull(); }

protected:
    void OnDisable() override;

private:
    void Assign(int value, bool notify);
    int Clamped(int value) const;
    void RefreshShownValue();
    void MakeItem(GameObject& list, int index, float height);
    void OnItemChosen(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<UI::Text> _captionText;
    Ref<GameObject> _list;
};

}  // namespace Platform::UI
