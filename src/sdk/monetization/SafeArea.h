#pragma once
// The bottom strip the game's UI keeps clear for the banner: the banner's slot stretched to the
// screen's width, plus the screen's bottom inset; it carries the offline ad penalty's skin. Its
// rectangle is anchored along the bottom edge of the SDK canvas and stretched across its width, so
// the upper offset sets its height. Main thread.

#include "platform/math/Vector2Int.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "sdk/monetization/Penalty.h"
#include "sdk/monetization/PenaltySkin.h"

namespace Velmo::Ostrel::Monetization {

class SafeArea : public Platform::Component {
public:
    // The template's part.
    Platform::Ref<PenaltySkin> _penaltySkin;

    // Takes the banner settings' penalty switches (read here, once).
    void Init();
    // The skin of the penalty level: Red and Black the hard banner (else the soft one, else none),
    // Yellow the soft banner (else none), None and Green none, each as the switches allow.
    void ChangeSkin(Penalty penalty);
    // Sizes the strip for a banner of that nominal size; (0, 0) empties it. relativeHeight is the
    // slot's share of the screen height, measured before the inset is added.
    void SetSize(Platform::Vector2Int size);
    void SetActive(bool active);

    float RelativeHeight() const { return relativeHeight; }
    bool SoftPenaltyActive() const { return _softPenaltyActive; }
    bool HardPenaltyActive() const { return _hardPenaltyActive; }

private:
    Platform::RectTransform* Rect();

    Platform::Ref<Platform::RectTransform> _rectTransform;
    bool _softPenaltyActive = false;
    bool _hardPenaltyActive = false;
    float relativeHeight = 0;
};

}  // namespace Velmo::Ostrel::Monetization
