#pragma once
// Marks a record for the SDK's JSON library and describes it, once, inside its class:
//
//   struct Offer {
//       int count = 1;
//       std::string name;
//
//       OSTREL_JSON_RECORD(Offer) {
//           record.Field("count", &Offer::count, JsonAlias("c"));
//           record.Field("name", &Offer::name, JsonIgnoreIfDefaultValue());
//       }
//   };
//
// The body receives `record`, a JsonRecord<Offer> (JsonRecord.h lists what it takes), and sees
// the class's private fields. The record registers when the program starts, so a type tag
// "__type" naming it finds it. A record held by value reads and writes as a value record; held
// by std::shared_ptr it is a class record: it may be empty, may hold a derived record (whose
// base must be polymorphic) and is made by its parameterless constructor or its
// JsonCustomConstruction constructor.

#include "sdk/tools/JsonRecord.h"

#define OSTREL_JSON_RECORD(Type)                                                                    \
    friend struct ::Velmo::Ostrel::Tools::RecordAccess;                                            \
    static inline const bool ostrelJsonRegistered_ = ::Velmo::Ostrel::Tools::RegisterRecord<Type>(); \
    static void DescribeJson([[maybe_unused]] ::Velmo::Ostrel::Tools::JsonRecord<Type>& record)
