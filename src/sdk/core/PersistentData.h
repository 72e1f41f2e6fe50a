#pragma once
// The SDK store: named domains, each a map from text keys to primitives (booleans, integers,
// floats) and texts kept in one enciphered file (PersistentDataDomain.h). Any other value is stored
// as its JSON text (OstrelJson, all members); an empty value deletes the key. The first operation
// that names a domain loads it; an empty or missing domain name means DEFAULT_DOMAIN.
//
//   PersistentData::Set("ForcedAds", 0, "OSTPD.SuperUser");
//   int forced = PersistentData::Get("ForcedAds", -1, "OSTPD.SuperUser");
//   auto record = PersistentData::Get<Record>("Key", [] { return Record{}; }, "Domain");
//
// Get converts the stored value to the type asked for: a value of that very type as it is, other
// primitives and texts through OstrelJson::ConvertTo (a 64-bit integer read back from a file is
// returned as an int), records parsed from the JSON text every time. Conversions throw to the
// caller; loading and saving never do.
//
// Init makes every domain with a save scheduled or running write at once when the app is paused.
// Any thread may call the operations; no caller ever waits for a save.

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "sdk/core/OSTPDException.h"
#include "sdk/core/PersistentDataDomain.h"
#include "sdk/tools/AnyValue.h"
#include "sdk/tools/JsonTypeTraits.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Core {

class PersistentData {
public:
    using OSTPDException = Core::OSTPDException;
    using PersistentDataDomain = Core::PersistentDataDomain;

    static constexpr const char* DEFAULT_DOMAIN = "Default";

    PersistentData() = delete;

    // The early start-up step: saves everything when the app becomes paused.
    static void Init();

    template <typename T>
    static void Set(std::string_view key, const T& value, std::string_view domain = {}) {
        GetDomainData(domain).Set(key, ToStored(value));
    }

    template <typename T>
    static T Get(std::string_view key, T defaultValue, std::string_view domain = {}) {
        T value{};
        return TryGet(key, value, domain) ? value : defaultValue;
    }
    // The getter makes the default, only when the key is absent.
    template <typename T, typename Getter>
    requires std::is_invocable_r_v<T, Getter&>
    static T Get(std::string_view key, Getter defaultValue, std::string_view domain = {}) {
        T value{};
        return TryGet(key, value, domain) ? value : defaultValue();
    }
    // Whether the key exists; value is the converted stored value, or T's default.
    template <typename T>
    static bool TryGet(std::string_view key, T& value, std::string_view domain = {});

    static bool Has(std::string_view key, std::string_view domain = {});
    static void Delete(std::string_view key, std::string_view domain = {});
    // Empties the domain, writes that at once (an empty domain deletes its files) and forgets the
    // object: the next operation on the name loads it anew.
    static void DeleteDomain(std::string_view domain = {});
    // The same for every loaded domain, then the folder "OST.Preferences" goes with all in it.
    static void DeleteAll();
    // Ends the wait of the domain's scheduled save; a domain with nothing to save writes nothing.
    static void Save(std::string_view domain = {});
    static void SaveAll();
    // Forgets the domain object (a save it has under way still completes) and loads it anew.
    static void ReloadDomain(std::string_view domain = {});

    // The domain object of that name, loaded and kept when it is not there yet. A removed object
    // lives on for the process, so a reference taken on another thread never dangles.
    static PersistentDataDomain& GetDomainData(std::string_view domain);

    // Test support: saves what waits, lets the thread pool finish and forgets every domain.
    static void ResetForTests();

private:
    using Domains = std::unordered_map<std::string, std::shared_ptr<PersistentDataDomain>,
                                       PersistentDataDomain::TextHash, std::equal_to<>>;

    template <typename T>
    static constexpr bool IsPrimitiveOrText = std::is_arithmetic_v<T> || Tools::Traits::IsStringLike<T>;

    template <typename T>
    static Tools::AnyValue ToStored(const T& value);
    static Tools::AnyValue ToStored(const Tools::AnyValue& value);
    static bool HoldsPrimitiveOrText(const Tools::AnyValue& value);

    template <typename T>
    static T ConvertTo(const Tools::AnyValue& stored);

    static std::string_view NameOf(std::string_view domain) { return domain.empty() ? DEFAULT_DOMAIN : domain; }
    // Takes the object out of _Data; the caller holds the lock.
    static std::shared_ptr<PersistentDataDomain> Remove(std::string_view name);
    static std::vector<std::shared_ptr<PersistentDataDomain>> Snapshot();
    static void OnPauseStateChanged(bool paused);

    // Moves on whenever an object leaves _Data, so a thread's last lookup is used only while it
    // still names the object of that name.
    static inline std::atomic<std::uint64_t> _Generation{0};
    static inline std::shared_mutex _DataLock;
    static inline Domains _Data;
    // Removed objects, kept for the process (see GetDomainData).
    static inline std::vector<std::shared_ptr<PersistentDataDomain>> _Removed;
};

template <typename T>
Tools::AnyValue PersistentData::ToStored(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_array_v<T>) {
        return ToStored(static_cast<const std::remove_extent_t<T>*>(value));
    } else if constexpr (IsPrimitiveOrText<T>) {
        if constexpr (std::is_pointer_v<T>)
            if (value == nullptr) return {};
        return Tools::AnyValue(value);
    } else if constexpr (Tools::Traits::SharedPointer<T>::value) {
        if (!value) return {};
        return Tools::AnyValue(Tools::OstrelJson::Serialize(value));
    } else {
        return Tools::AnyValue(Tools::OstrelJson::Serialize(value));
    }
}

template <typename T>
T PersistentData::ConvertTo(const Tools::AnyValue& stored) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        if (const T* same = stored.TryGet<T>()) return *same;
        // A whole number read back from a file is a 64-bit one.
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (const std::int64_t* wide = stored.TryGet<std::int64_t>();
                wide && *wide >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                (std::is_unsigned_v<T> ? static_cast<std::uint64_t>(*wide) <= std::numeric_limits<T>::max()
                                       : *wide <= static_cast<std::int64_t>(std::numeric_limits<T>::max())))
                return static_cast<T>(*wide);
        }
        return Tools::OstrelJson::ConvertTo<T>(stored);
    } else {
        const std::string* text = stored.TryGet<std::string>();
        return Tools::OstrelJson::Deserialize<T>(text ? *text : Tools::OstrelJson::ConvertTo<std::string>(stored));
    }
}

template <typename T>
bool PersistentData::TryGet(std::string_view key, T& value, std::string_view domain) {
    PersistentDataDomain& data = GetDomainData(domain);
    // Values of their own type are read under the lock; anything else is converted from a copy.
    Tools::AnyValue copy;
    const bool found = data.Get(key, [&](const Tools::AnyValue* stored) {
        if (!stored) return false;
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            if (const T* same = stored->TryGet<T>()) {
                value = *same;
                return true;
            }
        }
        copy = *stored;
        return true;
    });
    if (!found) {
        value = T{};
        return false;
    }
    if (!copy.IsEmpty()) value = ConvertTo<T>(copy);
    return true;
}

}  // namespace Velmo::Ostrel::Core
