#pragma once
// The fields of a TCF v2 core segment in order, as the public format lists them, for tests that
// build TC strings bit by bit and read them field by field. The vendor sections are those of a
// string that names no vendor (a bit field of no bits) and there are no publisher restrictions.

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/vendors/consent/BitWriter.h"

namespace SdkTests {

struct TCField {
    std::string_view name;
    int width;
};

inline constexpr TCField CoreFields[] = {
    {"Version", 6},
    {"Created", 36},
    {"LastUpdated", 36},
    {"CmpId", 12},
    {"CmpVersion", 12},
    {"ConsentScreen", 6},
    {"ConsentLanguage", 12},
    {"VendorListVersion", 12},
    {"TcfPolicyVersion", 6},
    {"IsServiceSpecific", 1},
    {"UseNonStandardTexts", 1},
    {"SpecialFeatureOptIns", 12},
    {"PurposesConsent", 24},
    {"PurposesLITransparency", 24},
    {"PurposeOneTreatment", 1},
    {"PublisherCC", 12},
    {"VendorConsents.MaxVendorId", 16},
    {"VendorConsents.IsRangeEncoding", 1},
    {"VendorLegitimateInterests.MaxVendorId", 16},
    {"VendorLegitimateInterests.IsRangeEncoding", 1},
    {"NumPubRestrictions", 12},
};

using TCValues = std::map<std::string, std::uint64_t, std::less<>>;

// The field's first bit.
inline int Offset(std::string_view name) {
    int offset = 0;
    for (const TCField& field : CoreFields) {
        if (field.name == name) return offset;
        offset += field.width;
    }
    throw std::invalid_argument("no field " + std::string(name));
}

inline int CoreBits() { return Offset("NumPubRestrictions") + 12; }

// A core segment with these field values (0 for the others) and `extraBits` zero bits after it.
inline std::string BuildCore(const TCValues& values, int extraBits = 0) {
    Platform::Vendors::BitWriter bits;
    for (const TCField& field : CoreFields) {
        auto found = values.find(field.name);
        bits.Write(found == values.end() ? 0 : found->second, field.width);
    }
    for (int i = 0; i < extraBits; ++i) bits.WriteBool(false);
    return bits.Base64Url();
}

// Two letters A to Z as the format keeps them, six bits each.
inline std::uint64_t Letters(std::string_view two) {
    return static_cast<std::uint64_t>(two[0] - 'A') << 6 | static_cast<std::uint64_t>(two[1] - 'A');
}

// A bit field whose first bit stands for id 1, from digits "0"/"1" for ids 1, 2, ...
inline std::uint64_t BitField(std::string_view digits, int width) {
    std::uint64_t value = 0;
    for (int id = 1; id <= width; ++id)
        value = value << 1 | (id <= static_cast<int>(digits.size()) && digits[id - 1] == '1' ? 1 : 0);
    return value;
}

}  // namespace SdkTests
