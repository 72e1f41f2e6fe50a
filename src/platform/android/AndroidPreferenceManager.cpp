#include "platform/android/AndroidPreferenceManager.h"

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/PlayerActivity.h"
#include "platform/android/SharedPreferences.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

const std::string& Key(const JavaArguments& args) {
    if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "a preference key is needed");
    return args.Get<std::string>(0);
}

// getString, getInt, ...: the stored value of type T, else the default given.
template <typename T>
JavaMethod Getter(SharedPreferences preferences) {
    return [preferences](const JavaArguments& args) -> JavaValue {
        args.ExpectCount(2);
        // The default's type is the method's signature: checked first, as a call resolves it first.
        bool nullDefault = false;
        if constexpr (std::is_same_v<T, std::string>) nullDefault = args.IsNull(1);
        if (!nullDefault) args.Get<T>(1);
        std::optional<SharedPreferences::Value> value = preferences.Get(Key(args));
        if (!value) return nullDefault ? JavaValue() : JavaValue(args.Get<T>(1));
        if (const T* typed = std::get_if<T>(&*value)) return *typed;
        throw AndroidJavaException("java.lang.ClassCastException",
                                   "java.lang." + std::string(SharedPreferences::JavaTypeName(*value)) +
                                       " cannot be cast to java.lang." + std::string(SharedPreferences::JavaTypeName(T{})));
    };
}

class EditorInstance : public JavaInstance, public std::enable_shared_from_this<EditorInstance> {
public:
    explicit EditorInstance(const SharedPreferences& preferences)
        : JavaInstance(std::string(AndroidPreferenceManager::EditorClassName)), _editor(preferences.Edit()) {
        AddPut<std::int32_t>("putInt");
        AddPut<std::int64_t>("putLong");
        AddPut<float>("putFloat");
        AddPut<bool>("putBoolean");
        AddChange("putString", 2, [](SharedPreferences::Editor& editor, const JavaArguments& args) {
            if (args.IsNull(1)) editor.Remove(Key(args));
            else editor.Put(Key(args), args.Get<std::string>(1));
        });
        AddChange("remove", 1, [](SharedPreferences::Editor& editor, const JavaArguments& args) { editor.Remove(Key(args)); });
        AddChange("clear", 0, [](SharedPreferences::Editor& editor, const JavaArguments&) { editor.Clear(); });
        Members().AddMethod("commit", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            return JavaValue(Commit());
        });
        Members().AddMethod("apply", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            Commit();
            return JavaValue();
        });
    }

private:
    bool Commit() {
        std::lock_guard lock(_mutex);
        return _editor.Commit();
    }

    // A change of `count` arguments that gives the editor back, for chained calls.
    template <typename Change>
    void AddChange(std::string name, std::size_t count, Change change) {
        Members().AddMethod(std::move(name), [this, count, change](const JavaArguments& args) {
            args.ExpectCount(count);
            {
                std::lock_guard lock(_mutex);
                change(_editor, args);
            }
            return JavaValue(std::static_pointer_cast<JavaInstance>(shared_from_this()));
        });
    }
    template <typename T>
    void AddPut(std::string name) {
        AddChange(std::move(name), 2, [](SharedPreferences::Editor& editor, const JavaArguments& args) {
            editor.Put(Key(args), args.Get<T>(1));
        });
    }

    std::mutex _mutex;
    SharedPreferences::Editor _editor;
};

std::shared_ptr<JavaInstance> MakePreferences(const SharedPreferences& preferences) {
    auto object = std::make_shared<JavaInstance>(std::string(AndroidPreferenceManager::PreferencesClassName));
    object->Members().AddMethod("getString", Getter<std::string>(preferences));
    object->Members().AddMethod("getInt", Getter<std::int32_t>(preferences));
    object->Members().AddMethod("getLong", Getter<std::int64_t>(preferences));
    object->Members().AddMethod("getFloat", Getter<float>(preferences));
    object->Members().AddMethod("getBoolean", Getter<bool>(preferences));
    object->Members().AddMethod("contains", [preferences](const JavaArguments& args) {
        args.ExpectCount(1);
        return JavaValue(preferences.Get(Key(args)).has_value());
    });
    object->Members().AddMethod("edit", [preferences](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(std::static_pointer_cast<JavaInstance>(std::make_shared<EditorInstance>(preferences)));
    });
    return object;
}

JavaValue GetDefaultSharedPreferences(const JavaArguments& args) {
    args.ExpectCount(1);
    PlayerActivity::ExpectContext(args, 0);
    try {
        return JavaValue(MakePreferences(SharedPreferences::Default()));
    } catch (const InvalidOperationException& e) {
        throw AndroidJavaException("java.lang.IllegalStateException", e.what());
    }
}

}  // namespace

std::shared_ptr<const JavaClass> AndroidPreferenceManager::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("getDefaultSharedPreferences", &GetDefaultSharedPreferences);
    return javaClass;
}

}  // namespace Platform
