#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/PlayerActivity.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

using Platform::AndroidJavaClass;
using Platform::AndroidJavaException;
using Platform::AndroidJavaObject;
using Platform::JavaArguments;
using Platform::JavaClass;
using Platform::JavaInstance;
using Platform::JavaReferenceCount;
using Platform::JavaValue;

constexpr const char* Echo = "com.example.Echo";

// A Java class of the test's own: "echo" returns its argument, "add" two ints, "make" a new
// "com.example.Box" object holding a text, "nothing" a null object, "isActivity" whether its
// argument is the current activity; a static field "answer".
std::shared_ptr<const JavaClass> MakeEchoClass() {
    auto echo = std::make_shared<JavaClass>(Echo);
    echo->Statics().AddMethod("echo", [](const JavaArguments& args) {
        args.ExpectCount(1);
        return args.At(0);
    });
    echo->Statics().AddMethod("add", [](const JavaArguments& args) {
        args.ExpectCount(2);
        return JavaValue(args.Get<std::int32_t>(0) + args.Get<std::int32_t>(1));
    });
    echo->Statics().AddMethod("make", [](const JavaArguments& args) {
        auto box = std::make_shared<JavaInstance>("com.example.Box");
        std::string content = args.Get<std::string>(0);
        box->Members().AddMethod("content", [content](const JavaArguments&) { return JavaValue(content); });
        box->Members().AddField("size", [content] { return JavaValue(static_cast<std::int32_t>(content.size())); });
        return JavaValue(std::move(box));
    });
    echo->Statics().AddMethod("nothing", [](const JavaArguments&) { return JavaValue(); });
    echo->Statics().AddMethod("isActivity", [](const JavaArguments& args) {
        return JavaValue(args.Get<std::shared_ptr<JavaInstance>>(0) == Platform::PlayerActivity::Current());
    });
    echo->Statics().AddField("answer", [] { return JavaValue(std::int64_t{42}); });
    return echo;
}

class JavaBridgeTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::JavaClassRegistry::Register(MakeEchoClass());
    }
};

// Gives the text of the exception f throws, or fails.
template <typename E, typename F>
std::string ThrownText(F f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

TEST_F(JavaBridgeTest, ValuesOfEveryKindCrossTheBridgeBothWays) {
    AndroidJavaClass echo(Echo);
    EXPECT_EQ(echo.CallStatic<bool>("echo", true), true);
    EXPECT_EQ(echo.CallStatic<std::int32_t>("echo", -7), -7);
    EXPECT_EQ(echo.CallStatic<std::int64_t>("echo", std::int64_t{1} << 40), std::int64_t{1} << 40);
    EXPECT_EQ(echo.CallStatic<float>("echo", 1.5f), 1.5f);
    EXPECT_EQ(echo.CallStatic<double>("echo", 2.25), 2.25);
    EXPECT_EQ(echo.CallStatic<std::string>("echo", "text"), "text");
    EXPECT_EQ(echo.CallStatic<std::string>("echo", nullptr), "");  // a null String reads as empty
    EXPECT_EQ(echo.CallStatic<std::int32_t>("add", 2, 3), 5);
    EXPECT_EQ(echo.GetStatic<std::int64_t>("answer"), 42);
    echo.CallStatic("add", 1, 1);  // a result may be ignored
}

TEST_F(JavaBridgeTest, AnUnknownClassIsAJavaExceptionNamingIt) {
    std::string text = ThrownText<AndroidJavaException>([] { AndroidJavaClass missing("com.example.Missing"); });
    EXPECT_EQ(text, "java.lang.ClassNotFoundException: com.example.Missing");
}

TEST_F(JavaBridgeTest, UnknownMembersWrongArgumentsAndWrongResultTypesAreJavaExceptionsNamingThem) {
    AndroidJavaClass echo(Echo);
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* expected;
    };
    const Case cases[] = {
        {"method", [&] { echo.CallStatic("nope"); }, "java.lang.NoSuchMethodError: com.example.Echo.nope"},
        {"field", [&] { echo.GetStatic<std::int32_t>("nope"); }, "java.lang.NoSuchFieldError: com.example.Echo.nope"},
        {"result", [&] { echo.CallStatic<std::string>("add", 1, 2); },
         "java.lang.NoSuchMethodError: com.example.Echo.add as String: it is int"},
        {"field type", [&] { echo.GetStatic<std::int32_t>("answer"); },
         "java.lang.NoSuchFieldError: com.example.Echo.answer as int: it is long"},
        {"argument", [&] { echo.CallStatic("add", 1, "two"); },
         "java.lang.IllegalArgumentException: argument 1 of add cannot be String"},
        {"count", [&] { echo.CallStatic("add", 1); },
         "java.lang.IllegalArgumentException: add takes 2 arguments, got 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ThrownText<AndroidJavaException>(c.call), c.expected);
    }
}

TEST_F(JavaBridgeTest, ARegisteredClassReplacesOneOfTheSameName) {
    auto replacement = std::make_shared<JavaClass>(Echo);
    replacement->Statics().AddField("answer", [] { return JavaValue(std::int64_t{7}); });
    Platform::JavaClassRegistry::Register(replacement);
    EXPECT_EQ(AndroidJavaClass(Echo).GetStatic<std::int64_t>("answer"), 7);
}

TEST_F(JavaBridgeTest, ObjectsAnswerInstanceCallsAndTravelBackAsArguments) {
    AndroidJavaClass echo(Echo);
    AndroidJavaObject box = echo.CallStatic<AndroidJavaObject>("make", "abc");
    EXPECT_EQ(box.ClassName(), "com.example.Box");
    EXPECT_EQ(box.Call<std::string>("content"), "abc");
    EXPECT_EQ(box.Get<std::int32_t>("size"), 3);
    EXPECT_EQ(ThrownText<AndroidJavaException>([&] { box.Call("open"); }),
              "java.lang.NoSuchMethodError: com.example.Box.open");

    AndroidJavaObject same = echo.CallStatic<AndroidJavaObject>("echo", box);
    EXPECT_EQ(same.Call<std::string>("content"), "abc");
}

TEST_F(JavaBridgeTest, TheCurrentActivityIsOneObjectOfThePlayerClass) {
    AndroidJavaClass player(Platform::PlayerActivity::ClassName);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    EXPECT_EQ(activity.ClassName(), "com.spyglade.platform.PlayerActivity");
    AndroidJavaClass echo(Echo);
    EXPECT_TRUE(echo.CallStatic<bool>("isActivity", activity));
    EXPECT_TRUE(echo.CallStatic<bool>("isActivity", player.GetStatic<AndroidJavaObject>("currentActivity")));
}

TEST_F(JavaBridgeTest, ANullObjectIsNullHereAndThere) {
    AndroidJavaClass echo(Echo);
    AndroidJavaObject nothing = echo.CallStatic<AndroidJavaObject>("nothing");
    EXPECT_TRUE(nothing.IsNull());
    EXPECT_THROW(nothing.Call("content"), Platform::NullReferenceException);
    EXPECT_TRUE(echo.CallStatic<AndroidJavaObject>("echo", nothing).IsNull());
}

TEST_F(JavaBridgeTest, ReferencesAreCountedUntilDisposedOrGoneAndUnusableAfterwards) {
    const int before = JavaReferenceCount::Live();
    {
        AndroidJavaClass echo(Echo);
        AndroidJavaObject box = echo.CallStatic<AndroidJavaObject>("make", "abc");
        EXPECT_EQ(JavaReferenceCount::Live(), before + 2);
        box.Dispose();
        box.Dispose();  // a second release changes nothing
        EXPECT_EQ(JavaReferenceCount::Live(), before + 1);
        EXPECT_THROW(box.Call<std::string>("content"), Platform::ObjectDisposedException);
        EXPECT_THROW(echo.CallStatic("echo", box), Platform::ObjectDisposedException);

        AndroidJavaObject moved = echo.CallStatic<AndroidJavaObject>("make", "x");
        AndroidJavaObject target = std::move(moved);
        EXPECT_EQ(JavaReferenceCount::Live(), before + 2);
        EXPECT_THROW(moved.Call("content"), Platform::ObjectDisposedException);
    }
    EXPECT_EQ(JavaReferenceCount::Live(), before);
    EXPECT_THROW(
        {
            AndroidJavaClass echo(Echo);
            echo.Dispose();
            echo.CallStatic("add", 1, 2);
        },
        Platform::ObjectDisposedException);
    EXPECT_EQ(JavaReferenceCount::Live(), before);
}

class JavaBridgeOffAndroidTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.platform = Platform::RuntimePlatform::LinuxPlayer;
        return options;
    }
};

TEST_F(JavaBridgeOffAndroidTest, MakingAJavaClassThrows) {
    std::string text = ThrownText<Platform::InvalidOperationException>(
        [] { AndroidJavaClass player(Platform::PlayerActivity::ClassName); });
    EXPECT_EQ(text, "The Java bridge exists only on Android; this is LinuxPlayer.");
}

}  // namespace
