#pragma once
// A milestone of the journey track: something placed at a level index.

namespace ZuvodoRazidav::Meta::Journey {

class IJourneyItem {
public:
    virtual ~IJourneyItem() = default;
    virtual int GetLevelIndex() const = 0;
};

}  // namespace ZuvodoRazidav::Meta::Journey
