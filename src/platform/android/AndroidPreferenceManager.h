#pragma once
// Android's "android.preference.PreferenceManager" over the device's shared preferences
// (SharedPreferences.h): static getDefaultSharedPreferences(Context) gives the default store as an
// "android.content.SharedPreferences" object:
//
//   getString(key, default), getInt, getLong, getFloat, getBoolean   the stored value, or the
//        default when the key is absent; a value of another type throws AndroidJavaException
//        (java.lang.ClassCastException), as Android does; getString's default may be null
//   contains(key), edit()
//
// and edit() an "android.content.SharedPreferences$Editor": putString (a null value removes the
// key), putInt, putLong, putFloat, putBoolean, remove, clear, each giving the editor back, then
// commit() (whether the changes reached the file) or apply() (the same, without the answer).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class AndroidPreferenceManager {
public:
    static constexpr std::string_view ClassName = "android.preference.PreferenceManager";
    static constexpr std::string_view PreferencesClassName = "android.content.SharedPreferences";
    static constexpr std::string_view EditorClassName = "android.content.SharedPreferences$Editor";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
