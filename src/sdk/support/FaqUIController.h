#pragma once
// The FAQ popup's screens as a back stack: the back button (shown with two or more records), the
// refresh, the close, and on Android the back key (back with two or more records, close with one).

#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "sdk/support/FaqErrorHandler.h"
#include "sdk/support/FaqScreenRecord.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqController;
class FaqHelpCenter;

class FaqUIController : public Platform::Component {
public:
    // Set in the template.
    Platform::Ref<Platform::GameObject> _faqHelpCenterGO;
    bool _useAndroidBackButton = true;

    std::string embededVideoString;

    void InitWithErrorHandler(FaqController* controller);
    void Init(FaqController* controller);
    void AddScreenBackState(Platform::GameObject* screenObject, const FaqScreen& screen,
                            FaqScreenRecord::Parameter parameter = {}, std::string sectionName = {});
    void ShowBackButton(Platform::GameObject& container) const;
    void BackButton();
    void RefreshPage();
    void CloseButton();
    void OpenHelpCenter(bool onStart);
    bool ZendeskInitCheck();

    FaqHelpCenter* HelpCenterScreens() const;
    FaqErrorHandler& ErrorHandler() { return _faqErrorHandler; }
    FaqController* Controller() const { return _faqController; }
    const std::vector<FaqScreenRecord>& BackStack() const { return _backStateGO; }

protected:
    void Update() override;

private:
    void Reopen(const FaqScreenRecord& previous);

    FaqController* _faqController = nullptr;
    FaqErrorHandler _faqErrorHandler;
    std::vector<FaqScreenRecord> _backStateGO;
};

}  // namespace Velmo::Ostrel::Tools::Support
