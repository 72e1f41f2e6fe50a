#pragma once
// One member of a registered record: a field of the record, static or constant or per instance,
// with its name, its marks and what the writer and the converter do with it. The typed members
// behind this interface are made by JsonRecord.

#include <optional>
#include <string>

#include "sdk/tools/JsonDate.h"

namespace Velmo::Ostrel::Tools {

class AnyValue;
class JsonObject;
class Serializer;
class UnsafeConverter;

// Who may see a field, as the binding flags and the base-type rule ask: a derived record takes
// over its base's public and protected instance fields, not its private ones.
enum class FieldAccess { Public, Protected, Private };

class RecordMember {
public:
    enum class Storage { Instance, Static, Constant };

    struct Marks {
        std::optional<std::string> alias;  // JsonAlias
        bool ignore = false;               // JsonIgnore
        bool ignoreIfDefault = false;      // JsonIgnoreIfDefaultValue
        std::optional<JsonDate> date;      // JsonDate
        FieldAccess access = FieldAccess::Public;
    };

    RecordMember(std::string name, Storage storage, Marks marks)
        : _name(std::move(name)), _storage(storage), _marks(std::move(marks)) {}
    virtual ~RecordMember() = default;
    RecordMember(const RecordMember&) = delete;
    RecordMember& operator=(const RecordMember&) = delete;

    // The field's own name.
    const std::string& Name() const { return _name; }
    const std::optional<std::string>& Alias() const { return _marks.alias; }
    // The alias when there is one, else the field's name: what the writer writes.
    const std::string& MemberName() const { return _marks.alias ? *_marks.alias : _name; }
    bool IsIgnored() const { return _marks.ignore; }
    bool HasIgnoreIfDefault() const { return _marks.ignoreIfDefault; }
    const JsonDate* Date() const { return _marks.date ? &*_marks.date : nullptr; }
    FieldAccess Access() const { return _marks.access; }
    Storage StorageKind() const { return _storage; }

    // Whether the binding flags select this member, declared in the record itself or inherited
    // from a base record.
    bool IsSelected(int bindingFlags, bool inherited) const;

    // The instance is the record (of the type that declares the member) and is not used by
    // static and constant members.
    virtual void Write(Serializer& serializer, const void* instance) const = 0;
    // Whether JsonIgnoreIfDefaultValue leaves the member out (only asked when it carries it).
    virtual bool IsDefault(const void* instance) const = 0;
    // Converts the entry with the member's current value as the target and sets the member.
    virtual void Fill(UnsafeConverter& converter, const JsonObject& entry, void* instance) const = 0;
    // Converts the entry without a target, for a constructor argument.
    virtual AnyValue ConvertNew(UnsafeConverter& converter, const JsonObject& entry) const = 0;
    // Sets the member to a converted value (an empty value or one of another type sets its default).
    virtual void Assign(void* instance, const AnyValue& value) const = 0;

private:
    std::string _name;
    Storage _storage;
    Marks _marks;
};

}  // namespace Velmo::Ostrel::Tools
