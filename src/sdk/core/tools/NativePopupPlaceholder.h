/*
 * Gives callers a popup object they can use without asking whether the platform has dialogs: each
 * override ignores its arguments and forwards to one private function. Nothing is stored, so code
 * that waits for a button's action before going on would wait forever here.
 */
#pragma once
// Native alerts where the platform has none: every request logs "Native popup is not supported on
// this platform" under "NATIVE" and nothing else happens; no action runs.

#include "sdk/core/tools/internal/BaseNativePopup.h"

namespace Velmo::Ostrel::Tools {

// Each overload of the base class that is overridden here needs its own forwarding body; override
// turns a signature that drifts from the base into a compile error.
class NativePopupPlaceholder : public Internal::BaseNativePopup {
public:
    void Show(const std::string&, const std::string&, const NativeButton&) override { NotSupported(); }
    void Show(const std::string&, const std::string&, const NativeButton&, const NativeButton&) override {
        NotSupported();
    }
    void Show(const std::string&, const std::string&, const NativeButton&, const NativeButton&,
              const NativeButton&) override {
        NotSupported();
    }
    void ShowSingleTextBoxForm(const std::string&, const std::string&, const std::string&, const NativeFormButton&,
                               const NativeFormButton&) override {
        NotSupported();
    }
    void ShowWithLink(const std::string&, const std::string&, const std::string&, const std::string&,
                      const NativeButton&) override {
        NotSupported();
    }
    void ShowWithImage(const std::string&, const std::string&, const std::string&, const NativeButton&) override {
        NotSupported();
    }
    void ShowWithImage(const std::string&, const std::string&, const std::string&, const NativeButton&,
                       const NativeButton&) override {
        NotSupported();
    }
    void ShowWithImage(const std::string&, const std::string&, const std::string&, const NativeButton&,
                       const NativeButton&, const NativeButton&) override {
        NotSupported();
    }

private:
    // Static, as it needs no state of the object.
    static void NotSupported();
};

}  // namespace Velmo::Ostrel::Tools
