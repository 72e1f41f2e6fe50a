#include "platform/android/AndroidIntent.h"

#include <fmt/format.h>

#include <mutex>

#include "platform/android/AndroidJavaException.h"

namespace Platform {

namespace {

class UriInstance : public JavaInstance {
public:
    explicit UriInstance(std::string text) : JavaInstance(std::string(AndroidIntent::UriClassName)), _text(std::move(text)) {
        Members().AddMethod("toString", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            return JavaValue(_text);
        });
    }
    const std::string& Text() const { return _text; }

private:
    const std::string _text;
};

// Uri.encode: every byte but the unreserved ones as %XX.
std::string Encode(std::string_view text) {
    std::string encoded;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                std::string_view("_-!.~'()*").find(static_cast<char>(c)) != std::string_view::npos;
        if (unreserved) encoded.push_back(static_cast<char>(c));
        else encoded += fmt::format("%{0:02X}", c);
    }
    return encoded;
}

// A Java String that may be null, as the empty text.
std::string TextOrEmpty(const JavaArguments& args, std::size_t index) {
    return args.IsNull(index) ? std::string() : args.Get<std::string>(index);
}

std::string UriText(const JavaArguments& args, std::size_t index) {
    if (args.IsNull(index)) return {};
    auto* uri = dynamic_cast<const UriInstance*>(args.Get<std::shared_ptr<JavaInstance>>(index).get());
    if (!uri) throw AndroidJavaException("java.lang.IllegalArgumentException", "not an android.net.Uri");
    return uri->Text();
}

class IntentInstance : public JavaInstance, public std::enable_shared_from_this<IntentInstance> {
public:
    IntentInstance() : JavaInstance(std::string(AndroidIntent::ClassName)) {
        AddChange("setAction", [](Intent& intent, const JavaArguments& args) { intent.action = TextOrEmpty(args, 0); });
        AddChange("setData", [](Intent& intent, const JavaArguments& args) { intent.data = UriText(args, 0); });
        AddChange("setPackage", [](Intent& intent, const JavaArguments& args) { intent.package = TextOrEmpty(args, 0); });
        AddChange("setType", [](Intent& intent, const JavaArguments& args) { intent.type = TextOrEmpty(args, 0); });
        AddChange("addCategory",
                  [](Intent& intent, const JavaArguments& args) { intent.categories.push_back(args.Get<std::string>(0)); });
        AddChange("setFlags", [](Intent& intent, const JavaArguments& args) { intent.flags = args.Get<std::int32_t>(0); });
        AddChange("addFlags", [](Intent& intent, const JavaArguments& args) { intent.flags |= args.Get<std::int32_t>(0); });
        Members().AddMethod("putExtra", [this](const JavaArguments& args) {
            args.ExpectCount(2);
            const std::string& name = args.Get<std::string>(0);
            {
                std::lock_guard lock(_mutex);
                if (std::holds_alternative<std::string>(args.At(1)))
                    _intent.textExtras[name] = args.Get<std::string>(1);
                else
                    _intent.uriExtras[name] = UriText(args, 1);
            }
            return JavaValue(std::static_pointer_cast<JavaInstance>(shared_from_this()));
        });
        AddQuery("getAction", [](const Intent& intent) { return JavaValue(intent.action); });
        AddQuery("getDataString",
                 [](const Intent& intent) { return intent.data.empty() ? JavaValue() : JavaValue(intent.data); });
        AddQuery("getFlags", [](const Intent& intent) { return JavaValue(intent.flags); });
    }

    Intent Read() const {
        std::lock_guard lock(_mutex);
        return _intent;
    }
    void Set(Intent intent) {
        std::lock_guard lock(_mutex);
        _intent = std::move(intent);
    }

private:
    // A setter of one argument that gives the intent back, for chained calls.
    template <typename Change>
    void AddChange(std::string name, Change change) {
        Members().AddMethod(std::move(name), [this, change](const JavaArguments& args) {
            args.ExpectCount(1);
            {
                std::lock_guard lock(_mutex);
                change(_intent, args);
            }
            return JavaValue(std::static_pointer_cast<JavaInstance>(shared_from_this()));
        });
    }
    template <typename Query>
    void AddQuery(std::string name, Query query) {
        Members().AddMethod(std::move(name), [this, query](const JavaArguments& args) {
            args.ExpectCount(0);
            return query(Read());
        });
    }

    mutable std::mutex _mutex;
    Intent _intent;
};

}  // namespace

std::shared_ptr<const JavaClass> AndroidIntent::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->SetConstructor([](const JavaArguments& args) -> std::shared_ptr<JavaInstance> {
        if (args.Count() > 2) args.ExpectCount(2);
        Intent intent;
        if (args.Count() >= 1) intent.action = TextOrEmpty(args, 0);
        if (args.Count() == 2) intent.data = UriText(args, 1);
        auto made = std::make_shared<IntentInstance>();
        made->Set(std::move(intent));
        return made;
    });
    javaClass->Statics().AddMethod("createChooser", [](const JavaArguments& args) {
        args.ExpectCount(2);
        if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "createChooser: target");
        Intent chooser;
        chooser.action = std::string(ActionChooser);
        chooser.chooserTarget = std::make_shared<const Intent>(From(args.Get<std::shared_ptr<JavaInstance>>(0)));
        chooser.chooserTitle = TextOrEmpty(args, 1);
        auto made = std::make_shared<IntentInstance>();
        made->Set(std::move(chooser));
        return JavaValue(std::static_pointer_cast<JavaInstance>(made));
    });
    const auto text = [&javaClass](std::string_view name, std::string_view value) {
        javaClass->Statics().AddField(std::string(name), [value] { return JavaValue(std::string(value)); });
    };
    text("ACTION_VIEW", ActionView);
    text("ACTION_SEND", ActionSend);
    text("EXTRA_TEXT", ExtraText);
    text("EXTRA_STREAM", ExtraStream);
    javaClass->Statics().AddField("FLAG_GRANT_READ_URI_PERMISSION", [] { return JavaValue(FlagGrantReadUriPermission); });
    javaClass->Statics().AddField("FLAG_GRANT_WRITE_URI_PERMISSION", [] { return JavaValue(FlagGrantWriteUriPermission); });
    return javaClass;
}

bool Intent::operator==(const Intent& other) const {
    const bool sameTarget = chooserTarget && other.chooserTarget ? *chooserTarget == *other.chooserTarget
                                                                 : chooserTarget == other.chooserTarget;
    return action == other.action && data == other.data && categories == other.categories && flags == other.flags &&
           package == other.package && type == other.type && textExtras == other.textExtras &&
           uriExtras == other.uriExtras && chooserTitle == other.chooserTitle && sameTarget;
}

std::shared_ptr<JavaInstance> AndroidIntent::MakeUri(std::string text) { return std::make_shared<UriInstance>(std::move(text)); }

std::shared_ptr<const JavaClass> AndroidIntent::MakeUriClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(UriClassName));
    javaClass->Statics().AddMethod("parse", [](const JavaArguments& args) {
        args.ExpectCount(1);
        if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "Uri.parse: uriString");
        return JavaValue(std::make_shared<UriInstance>(args.Get<std::string>(0)));
    });
    javaClass->Statics().AddMethod("fromParts", [](const JavaArguments& args) {
        args.ExpectCount(3);
        if (args.IsNull(0) || args.IsNull(1))
            throw AndroidJavaException("java.lang.NullPointerException", "Uri.fromParts: scheme and ssp");
        std::string text = args.Get<std::string>(0) + ":" + Encode(args.Get<std::string>(1));
        if (!args.IsNull(2)) text += "#" + Encode(args.Get<std::string>(2));
        return JavaValue(std::make_shared<UriInstance>(std::move(text)));
    });
    return javaClass;
}

Intent AndroidIntent::From(const std::shared_ptr<JavaInstance>& intent) {
    auto* instance = dynamic_cast<const IntentInstance*>(intent.get());
    if (!instance)
        throw AndroidJavaException("java.lang.IllegalArgumentException",
                                   "not an android.content.Intent: " + JavaTypeName(JavaValue(intent)));
    return instance->Read();
}

}  // namespace Platform
