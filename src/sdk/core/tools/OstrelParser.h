#pragma once
// Version texts compared part by part ("1.10" above "1.9", "1.2" equal to "1.2.0", "2.0" above
// "2.0b", "2.0a1" below "2.0a3").

#include <string_view>

namespace Velmo::Ostrel::Tools {

class OstrelParser {
public:
    OstrelParser() = delete;

    // Negative, 0 or positive as version1 is lower than, equal to or higher than version2; 0 when
    // either is empty or blank. The parts are split at "." (empty ones dropped), a missing part
    // counts as "0", and the first two parts that differ decide: their leading numbers (the
    // difference), then their letters without "-" and "_" (none ranks above some; else compared
    // ignoring case), then their trailing numbers (the difference). Numbers are digits only (both
    // differences stay within int); one too long for an int counts as 0.
    static int CompareVersions(std::string_view version1, std::string_view version2);
};

}  // namespace Velmo::Ostrel::Tools
