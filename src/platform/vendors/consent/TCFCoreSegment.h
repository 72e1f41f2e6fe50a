#pragma once
// The core segment of a TCF v2 TC string, as the consent vendor writes it: every field of the
// public format in its order and width, as base64url text without padding. The vendor's own
// global vendor list is empty, so both vendor sections name no vendor and there are no publisher
// restrictions.
//
//   Version 6 | Created 36 | LastUpdated 36 | CmpId 12 | CmpVersion 12 | ConsentScreen 6 |
//   ConsentLanguage 12 | VendorListVersion 12 | TcfPolicyVersion 6 | IsServiceSpecific 1 |
//   UseNonStandardTexts 1 | SpecialFeatureOptIns 12 | PurposesConsent 24 |
//   PurposesLITransparency 24 | PurposeOneTreatment 1 | PublisherCC 12 |
//   vendor consents: MaxVendorId 16, IsRangeEncoding 1 | vendor legitimate interests: MaxVendorId 16,
//   IsRangeEncoding 1 | NumPubRestrictions 12
//
// Times are deciseconds since 1970-01-01 00:00 UTC; a language or country is two letters A to Z,
// six bits each (A is 0); in a bit field the first bit stands for id 1.

#include <cstdint>
#include <string>

namespace Platform::Vendors {

struct TCFCoreSegment {
    static constexpr int Version = 2;

    std::int64_t created = 0;
    std::int64_t lastUpdated = 0;
    int cmpId = 0;
    int cmpVersion = 0;
    int consentScreen = 0;
    std::string consentLanguage = "EN";
    int vendorListVersion = 0;
    int tcfPolicyVersion = 0;
    bool isServiceSpecific = true;
    bool useNonStandardTexts = false;
    // Bit i - 1 stands for special feature i (1 to 12), purpose i (1 to 24).
    std::uint32_t specialFeatureOptIns = 0;
    std::uint32_t purposesConsent = 0;
    std::uint32_t purposesLITransparency = 0;
    bool purposeOneTreatment = false;
    std::string publisherCC = "AA";

    // Throws ArgumentException for a value that does not fit its field.
    std::string Encode() const;
};

}  // namespace Platform::Vendors
