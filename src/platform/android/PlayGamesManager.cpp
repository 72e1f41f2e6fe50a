#include "platform/android/PlayGamesManager.h"

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaThread.h"
#include "platform/android/PlayerActivity.h"
#include "platform/io/File.h"
#include "platform/io/JsonLines.h"

namespace Platform {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using State = PlayGamesManager::AccountState;

// The account's files are read and written by the main thread (the device script) and the Java
// side alike.
std::mutex& AccountMutex() {
    static std::mutex mutex;
    return mutex;
}

json ReadObject(const std::filesystem::path& file) {
    if (file.empty() || !IO::File::Exists(file)) return json::object();
    try {
        json read = json::parse(IO::File::ReadAllText(file));
        if (read.is_object()) return read;
    } catch (const std::exception&) {
        // An unreadable account file is no account data.
    }
    return json::object();
}

void WriteObject(const std::filesystem::path& file, const json& object) {
    if (file.empty()) throw AndroidJavaException("java.io.IOException", "no persistent-data folder");
    std::filesystem::create_directories(file.parent_path());
    IO::File::WriteAllBytes(file, object.dump(2) + "\n");
}

State StateLocked() {
    const json account = ReadObject(AndroidDevice::DataFile("games.json"));
    const auto state = PlayGamesManager::ParseState(account.value("state", ""));
    return state.value_or(State::SignedIn);
}

void Record(const ordered_json& line) {
    static std::mutex records;
    std::lock_guard lock(records);
    IO::JsonLines::Append(AndroidDevice::DataFile("games.jsonl"), line.dump());
}

int SignInCode(State state) {
    return state == State::SignedOut ? PlayGamesManager::SIGN_IN_FAILED : PlayGamesManager::SIGNED_IN;
}

int CloudCode(State state) {
    switch (state) {
        case State::SignedIn:
            return PlayGamesManager::CLOUD_SUCCESS;
        case State::SignedOut:
            return PlayGamesManager::USER_NOT_SIGNED_IN;
        case State::CloudError:
            return PlayGamesManager::NETWORK_ERROR;
    }
    return PlayGamesManager::NETWORK_ERROR;
}

// Runs on the Java thread: the answer worked out there, recorded, then given to the proxy.
void Answer(std::shared_ptr<AndroidJavaProxy> proxy, std::string method,
            std::function<std::vector<JavaValue>(ordered_json& record)> work) {
    JavaThread::Post([proxy = std::move(proxy), method = std::move(method), work = std::move(work)] {
        ordered_json record;
        std::vector<JavaValue> values;
        {
            std::lock_guard lock(AccountMutex());
            values = work(record);
        }
        Record(record);
        proxy->Invoke(method, JavaArguments(method, values));
    });
}

// Sign-in and the signed-in query: the same callback interface answers both.
JavaMethod SignIn(std::string call) {
    return [call](const JavaArguments& args) {
        args.ExpectCount(1);
        auto callback = AndroidJavaProxy::Expect(args, 0, PlayGamesManager::AuthenticationCallback);
        Record({{"call", call}});
        Answer(callback, "onAuthenticationComplete", [call](ordered_json& record) {
            const std::int32_t code = SignInCode(StateLocked());
            record = {{"call", "answer"}, {"to", call}, {"status", code}};
            return std::vector<JavaValue>{JavaValue(code)};
        });
        return JavaValue(JavaNull{});
    };
}

JavaValue SaveStringToCloud(const JavaArguments& args) {
    args.ExpectCount(3);
    std::string key = args.Get<std::string>(0);
    std::string value = args.Get<std::string>(1);
    auto callback = AndroidJavaProxy::Expect(args, 2, PlayGamesManager::CloudSaveCallback);
    Record({{"call", "save"}, {"key", key}, {"value", value}});
    Answer(callback, "onCloudSaveComplete", [key, value](ordered_json& record) {
        std::int32_t code = CloudCode(StateLocked());
        if (code == PlayGamesManager::CLOUD_SUCCESS) {
            const std::filesystem::path file = AndroidDevice::DataFile("games_cloud.json");
            json cloud = ReadObject(file);
            cloud[key] = value;
            try {
                WriteObject(file, cloud);
            } catch (const std::exception&) {
                code = PlayGamesManager::NETWORK_ERROR;
            }
        }
        record = {{"call", "answer"}, {"to", "save"}, {"key", key}, {"status", code}};
        return std::vector<JavaValue>{JavaValue(code)};
    });
    return JavaValue(JavaNull{});
}

JavaValue LoadStringFromCloud(const JavaArguments& args) {
    args.ExpectCount(2);
    std::string key = args.Get<std::string>(0);
    auto callback = AndroidJavaProxy::Expect(args, 1, PlayGamesManager::CloudLoadCallback);
    Record({{"call", "load"}, {"key", key}});
    Answer(callback, "onCloudLoadComplete", [key](ordered_json& record) {
        const std::int32_t code = CloudCode(StateLocked());
        std::string data;
        if (code == PlayGamesManager::CLOUD_SUCCESS) {
            const json cloud = ReadObject(AndroidDevice::DataFile("games_cloud.json"));
            if (auto found = cloud.find(key); found != cloud.end() && found->is_string()) data = *found;
        }
        record = {{"call", "answer"}, {"to", "load"}, {"key", key}, {"status", code}, {"data", data}};
        return std::vector<JavaValue>{JavaValue(data), JavaValue(code)};
    });
    return JavaValue(JavaNull{});
}

std::shared_ptr<JavaInstance> MakeManager(const JavaArguments& args) {
    args.ExpectCount(1);
    if (args.IsNull(0) || args.Get<std::shared_ptr<JavaInstance>>(0) != PlayerActivity::Current())
        throw AndroidJavaException("java.lang.IllegalArgumentException", "PlayGamesManager needs the activity");
    auto manager = std::make_shared<JavaInstance>(std::string(PlayGamesManager::ClassName));
    manager->Members().AddMethod("authenticate", SignIn("authenticate"));
    manager->Members().AddMethod("isAuthenticated", SignIn("is_authenticated"));
    manager->Members().AddMethod("saveStringToCloud", &SaveStringToCloud);
    manager->Members().AddMethod("loadStringFromCloud", &LoadStringFromCloud);
    return manager;
}

}  // namespace

const char* PlayGamesManager::StateName(AccountState state) {
    switch (state) {
        case AccountState::SignedIn:
            return "signed-in";
        case AccountState::SignedOut:
            return "signed-out";
        case AccountState::CloudError:
            return "cloud-error";
    }
    return "signed-in";
}

std::optional<PlayGamesManager::AccountState> PlayGamesManager::ParseState(std::string_view name) {
    for (AccountState state : {AccountState::SignedIn, AccountState::SignedOut, AccountState::CloudError})
        if (name == StateName(state)) return state;
    return std::nullopt;
}

PlayGamesManager::AccountState PlayGamesManager::State() {
    std::lock_guard lock(AccountMutex());
    return StateLocked();
}

void PlayGamesManager::SetState(AccountState state) {
    std::lock_guard lock(AccountMutex());
    WriteObject(AndroidDevice::DataFile("games.json"), json{{"state", StateName(state)}});
}

std::shared_ptr<const JavaClass> PlayGamesManager::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->SetConstructor([](const JavaArguments& args) { return MakeManager(args); });
    return javaClass;
}

}  // namespace Platform
