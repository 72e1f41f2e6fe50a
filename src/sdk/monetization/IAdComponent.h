#pragma once
// What every ad controller and placeholder offers.

namespace Velmo::Ostrel::Monetization {

class IAdComponent {
public:
    virtual ~IAdComponent() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // The eCPM of the ad ready to show, 0 when none.
    virtual double LoadedAdEcpm() const = 0;
};

}  // namespace Velmo::Ostrel::Monetization
