#pragma once
// Shows the FAQ's error panel; when even that fails, composes the mail with the topic "direct"
// and closes the popup.

namespace Velmo::Ostrel::Tools::Support {

class FaqController;

class FaqErrorHandler {
public:
    void Init(FaqController* controller) { _faqController = controller; }
    void HandleError(bool onStart);

private:
    FaqController* _faqController = nullptr;
};

}  // namespace Velmo::Ostrel::Tools::Support
