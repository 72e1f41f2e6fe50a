#include "platform/vendors/consent/TCFCoreSegment.h"

#include "platform/object/Exceptions.h"
#include "platform/vendors/consent/BitWriter.h"

namespace Platform::Vendors {

namespace {

void WriteLetters(BitWriter& bits, const std::string& letters) {
    if (letters.size() != 2) throw ArgumentException("A language or country code is two letters: \"" + letters + "\".");
    for (char letter : letters) {
        if (letter < 'A' || letter > 'Z') throw ArgumentException("Not a letter from A to Z: \"" + letters + "\".");
        bits.Write(static_cast<std::uint64_t>(letter - 'A'), 6);
    }
}

void WriteBitField(BitWriter& bits, std::uint32_t ids, int count) {
    if (count < 32 && (ids >> count) != 0) throw ArgumentException("An id lies beyond its bit field.");
    for (int id = 1; id <= count; ++id) bits.WriteBool((ids >> (id - 1)) & 1);
}

std::uint64_t Unsigned(std::int64_t value) {
    if (value < 0) throw ArgumentException("A field of a TC string is never negative.");
    return static_cast<std::uint64_t>(value);
}

}  // namespace

std::string TCFCoreSegment::Encode() const {
    BitWriter bits;
    bits.Write(Version, 6);
    bits.Write(Unsigned(created), 36);
    bits.Write(Unsigned(lastUpdated), 36);
    bits.Write(Unsigned(cmpId), 12);
    bits.Write(Unsigned(cmpVersion), 12);
    bits.Write(Unsigned(consentScreen), 6);
    WriteLetters(bits, consentLanguage);
    bits.Write(Unsigned(vendorListVersion), 12);
    bits.Write(Unsigned(tcfPolicyVersion), 6);
    bits.WriteBool(isServiceSpecific);
    bits.WriteBool(useNonStandardTexts);
    WriteBitField(bits, specialFeatureOptIns, 12);
    WriteBitField(bits, purposesConsent, 24);
    WriteBitField(bits, purposesLITransparency, 24);
    bits.WriteBool(purposeOneTreatment);
    WriteLetters(bits, publisherCC);
    for (int section = 0; section < 2; ++section) {  // vendor consents, then legitimate interests
        bits.Write(0, 16);                           // MaxVendorId: no vendors
        bits.WriteBool(false);                       // a bit field (of no bits)
    }
    bits.Write(0, 12);  // NumPubRestrictions
    return bits.Base64Url();
}

}  // namespace Platform::Vendors
