// The stored-value decoders over arbitrary text: every type's decoder either refuses the text with
// an exception or gives a value whose encoding decodes to the same value and encodes alike.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "StoredValueTypes.h"
#include "kivo/core/tools/persistentdata/SerializationUtility.h"

namespace {

using Kivo::Core::Tools::PersistentData::PersistentTypeName;
using Kivo::Core::Tools::PersistentData::SerializationUtility;

template <typename T>
void RoundTrip(const std::string& text) {
    const auto decode = SerializationUtility<T>::GetDeserializer();
    const auto encode = SerializationUtility<T>::GetSerializer();
    T value{};
    try {
        value = decode(text);
    } catch (const std::exception&) {
        return;  // refused
    }
    const std::string what = "round trip of " + PersistentTypeName<T>::Qualified();
    try {
        const std::string encoded = encode(value);
        const T again = decode(encoded);
        if (!Fuzzing::Same(value, again)) Fuzzing::Fail(what, "the value read back differs, from " + encoded);
        Fuzzing::RequireSame(encoded, encode(again), what);
    } catch (const std::exception& error) {
        Fuzzing::Fail(what, error.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Fuzzing::ForEachStoredType([&text]<typename T>() { RoundTrip<T>(text); });
    return 0;
}
