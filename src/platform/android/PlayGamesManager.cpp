/*
 * Plays the Java side of a games account: sign-in queries, and texts saved to and loaded from a
 * cloud, with answers delivered later to the caller's proxy on the Java thread. Sign-in answers
 * are worked out on that thread by Answer. Cloud calls run in Exchange, a task that asks the peer
 * and posts the finished answer. Both depend on the state in games.json, read under one mutex, and
 * both log the answer to games.jsonl before the proxy is invoked.
 */
#include "platform/android/PlayGamesManager.h"

#include <cctype>
#include <functional>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaThread.h"
#include "platform/android/PlayerActivity.h"
#include "platform/io/File.h"
#include "platform/io/JsonLines.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/task/Task.h"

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

// A missing file, broken JSON and JSON of another kind, such as [1], all give an empty object.
// Callers rely on that, since value() throws on anything but an object.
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
    // The folder may not exist before the first write; one that exists is left alone.
    std::filesystem::create_directories(file.parent_path());
    IO::File::WriteAllBytes(file, object.dump(2) + "\n");
}

// For callers that already hold AccountMutex. The mutex is not recursive, so calling State there
// would lock it twice.
State StateLocked() {
    const json account = ReadObject(AndroidDevice::DataFile("games.json"));
    const auto state = PlayGamesManager::ParseState(account.value("state", ""));
    // A name that ParseState does not know, such as "offline", gives no state, and the account
    // then counts as signed in.
    return state.value_or(State::SignedIn);
}

void Record(const ordered_json& line) {
    // Calls and answers are logged from different threads, and this lets one line through at a
    // time. It is separate from AccountMutex, so logging does not hold up readers of the account.
    static std::mutex records;
    std::lock_guard lock(records);
    IO::JsonLines::Append(AndroidDevice::DataFile("games.jsonl"), line.dump());
}

int SignInCode(State state) {
    // CloudError still signs in; such an account fails only in its cloud calls, through CloudCode.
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
    // Reached only by a value outside the enumerators above, for instance one cast from an
    // integer.
    return PlayGamesManager::NETWORK_ERROR;
}

// Runs on the Java thread: the answer worked out there, recorded, then given to the proxy.
void Answer(std::shared_ptr<AndroidJavaProxy> proxy, std::string method,
            std::function<std::vector<JavaValue>(ordered_json& record)> work) {
    JavaThread::Post([proxy = std::move(proxy), method = std::move(method), work = std::move(work)] {
        ordered_json record;
        std::vector<JavaValue> values;
        {
            // The lock ends with this block, before the proxy is invoked. A script's callback may
            // call State or SetState, which take the same mutex and would deadlock if it were
            // still held.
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
        // Comes before the call is logged, so a call refused here leaves no line.
        auto callback = AndroidJavaProxy::Expect(args, 0, PlayGamesManager::AuthenticationCallback);
        Record({{"call", call}});
        Answer(callback, "onAuthenticationComplete", [call](ordered_json& record) {
            // The state is read when the answer runs and not when the script calls, so a SetState
            // in between changes the code. Answer holds the account lock here, hence StateLocked.
            const std::int32_t code = SignInCode(StateLocked());
            record = {{"call", "answer"}, {"to", call}, {"status", code}};
            return std::vector<JavaValue>{JavaValue(code)};
        });
        return JavaValue(JavaNull{});
    };
}

// A path segment of the peer's address: letters, digits and "-._~" as they are, every other byte
// as "%" and two hexadecimal digits.
std::string Segment(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // The bytes must be unsigned: with a signed char, bytes from 0x80 up would be negative, which
    // isalnum does not allow and which would index Hex out of range.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // The high four bits come first, then the low four: a space, 0x20, becomes "%20".
            escaped += Hex[c >> 4];
            escaped += Hex[c & 15];
        }
    }
    return escaped;
}

// Both parts are escaped, so a key such as "a/b" becomes "a%2Fb" and stays one segment.
std::string CloudUrl(const std::string& key) {
    return PeerEndpoints::BaseUrl(PlayGamesManager::PEER) + "/games-cloud/" +
           Segment(AndroidDevice::Profile().gamesAccount) + "/" + Segment(key);
}

// The games cloud's status for the peer's answer; a read's text goes to data.
int CloudStatus(const WebRequest& request, std::string* data) {
    // Tested before Result, so a time-out is a NETWORK_ERROR even when a 200 had already arrived.
    if (request.IsTimedOut()) return PlayGamesManager::NETWORK_ERROR;
    const long long code = request.ResponseCode();
    switch (request.Result()) {
        case WebRequestResult::Success:
            if (!data) return PlayGamesManager::CLOUD_SUCCESS;
            // A load that succeeds without any bytes is a reading error, whereas a 404 below is a
            // success with empty text. That keeps "stored but empty" apart from "nothing stored".
            if (request.Bytes().empty()) return PlayGamesManager::ERROR_READING_SNAPSHOT;
            *data = request.Text();
            return PlayGamesManager::CLOUD_SUCCESS;
        // A 200 with a cut body gives ERROR_READING_SNAPSHOT, for saves as well as loads; a code
        // outside 200 to 299 gives NETWORK_ERROR.
        case WebRequestResult::ConnectionError:
            // An answer that began and broke off: a cut body.
            return code >= 200 && code < 300 ? PlayGamesManager::ERROR_READING_SNAPSHOT : PlayGamesManager::NETWORK_ERROR;
        case WebRequestResult::ProtocolError:
            // A non-null data marks a load. A save's 404 goes on to the next line and gives
            // INTERNAL_ERROR, as a 403 does, while a 503 gives SERVICE_UNAVAILABLE.
            if (code == 404 && data) return PlayGamesManager::CLOUD_SUCCESS;  // nothing stored
            return code >= 500 ? PlayGamesManager::SERVICE_UNAVAILABLE : PlayGamesManager::INTERNAL_ERROR;
        default:
            return PlayGamesManager::NETWORK_ERROR;
    }
}

// Asks the games-cloud peer on the main thread (its time-out on the engine's clock), then answers
// through the proxy on the Java thread. An account that cannot reach its cloud answers at once.
Task<> Exchange(std::shared_ptr<AndroidJavaProxy> proxy, std::string method, std::string key,
                std::optional<std::string> upload) {
    // A missing upload marks a load. Saving an empty text is still a save, because the optional
    // then holds a value.
    const bool load = !upload;
    const char* to = load ? "load" : "save";
    // Each way out of the task below calls this once, so the script's callback gets one answer
    // whether the exchange worked or not.
    auto answer = [proxy, method, key, to, load](int code, std::string data) {
        ordered_json record{{"call", "answer"}, {"to", to}, {"key", key}, {"status", code}};
        if (load) record["data"] = data;
        Record(record);
        std::vector<JavaValue> values;
        // The order is that of the callback's parameters: a load passes the text and then the
        // code, a save the code alone.
        if (load) values.emplace_back(std::move(data));
        values.emplace_back(static_cast<std::int32_t>(code));
        // The closure owns its proxy, method name and values, since the task may be over before
        // the Java thread gets to it.
        JavaThread::Post([proxy, method, values = std::move(values)] { proxy->Invoke(method, JavaArguments(method, values)); });
    };
    // State releases the account lock before it returns, so none is held while the task waits for
    // the peer. A SetState during the wait does not affect this exchange.
    const State state = PlayGamesManager::State();
    if (state != State::SignedIn) {
        answer(CloudCode(state), std::string());
        co_return;
    }
    // Declared outside the try so that the answer can still be read after it, and optional because
    // the request is built inside, where a failure is caught.
    std::optional<WebRequest> request;
    try {
        request.emplace(load ? WebRequest::Get(CloudUrl(key)) : WebRequest::Put(CloudUrl(key), *upload, "text/plain"));
        request->SetTimeout(PlayGamesManager::CLOUD_TIMEOUT);
        co_await request->SendWebRequest();
    } catch (const std::exception&) {
        // A request that cannot be built or sent becomes an ordinary answer, so the script is not
        // left waiting for its callback.
        answer(PlayGamesManager::NETWORK_ERROR, std::string());
        co_return;
    }
    std::string data;
    const int code = CloudStatus(*request, load ? &data : nullptr);
    answer(code, std::move(data));
}

JavaValue SaveStringToCloud(const JavaArguments& args) {
    args.ExpectCount(3);
    std::string key = args.Get<std::string>(0);
    std::string value = args.Get<std::string>(1);
    auto callback = AndroidJavaProxy::Expect(args, 2, PlayGamesManager::CloudSaveCallback);
    // Logged before Exchange starts, so the call's line stands ahead of its answer's.
    Record({{"call", "save"}, {"key", key}, {"value", value}});
    // Nobody awaits the task: the Java method returns at once and the result comes through the
    // callback. Exchange takes its parameters by value because it can outlive args.
    Exchange(std::move(callback), "onCloudSaveComplete", std::move(key), std::move(value)).Forget();
    return JavaValue(JavaNull{});
}

JavaValue LoadStringFromCloud(const JavaArguments& args) {
    args.ExpectCount(2);
    std::string key = args.Get<std::string>(0);
    auto callback = AndroidJavaProxy::Expect(args, 1, PlayGamesManager::CloudLoadCallback);
    Record({{"call", "load"}, {"key", key}});
    Exchange(std::move(callback), "onCloudLoadComplete", std::move(key), std::nullopt).Forget();
    return JavaValue(JavaNull{});
}

std::shared_ptr<JavaInstance> MakeManager(const JavaArguments& args) {
    args.ExpectCount(1);
    // The test is for identity, not type: an object other than the current activity is refused.
    // Null is tested first, so Get is not asked for an object that is not there.
    if (args.IsNull(0) || args.Get<std::shared_ptr<JavaInstance>>(0) != PlayerActivity::Current())
        throw AndroidJavaException("java.lang.IllegalArgumentException", "PlayGamesManager needs the activity");
    auto manager = std::make_shared<JavaInstance>(std::string(PlayGamesManager::ClassName));
    // The manager keeps no state of its own, so several managers answer for the same account.
    manager->Members().AddMethod("authenticate", SignIn("authenticate"));
    manager->Members().AddMethod("isAuthenticated", SignIn("is_authenticated"));
    manager->Members().AddMethod("saveStringToCloud", &SaveStringToCloud);
    manager->Members().AddMethod("loadStringFromCloud", &LoadStringFromCloud);
    return manager;
}

}  // namespace

// SetState writes these names to games.json and ParseState reads them back. After a change of
// name, a file holding the old one would count as signed in.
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
    // The match is exact, so "Signed-In" gives no state. A new state has to be added to this list
    // too, or its saved name will not be recognised.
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
    // The file is replaced whole and afterwards holds the state alone.
    WriteObject(AndroidDevice::DataFile("games.json"), json{{"state", StateName(state)}});
}

std::shared_ptr<const JavaClass> PlayGamesManager::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    // The class has no statics: a script constructs a manager first, and each construction goes
    // through the activity check in MakeManager.
    javaClass->SetConstructor([](const JavaArguments& args) { return MakeManager(args); });
    return javaClass;
}

}  // namespace Platform
