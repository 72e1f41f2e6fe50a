/*
 * Lets Java-style code test for and list the app's packaged files. MakeInstance registers open and
 * list, which both turn the given path into one under the engine's read-only data folder through
 * Resolve. Problems reach the caller as Java exceptions.
 */
#include "platform/android/AndroidAssetManager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/android/AndroidJavaException.h"
#include "platform/app/Engine.h"
#include "platform/io/ContainedPath.h"
#include "platform/io/Directory.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

// Two kinds of failure: no running engine throws, while a path that does not resolve gives an
// empty optional, which each caller must test before use.
std::optional<std::filesystem::path> Resolve(const std::string& path) {
    const Engine* engine = Engine::TryInstance();
    if (!engine) throw AndroidJavaException("java.lang.IllegalStateException", "no packaged files to read");
    return IO::ContainedPath::Resolve(engine->Options().readOnlyDataPath, path);
}

std::shared_ptr<JavaInstance> MakeStream() {
    // Nothing is held open: the stream only has to be closable.
    auto stream = std::make_shared<JavaInstance>(std::string(AndroidAssetManager::StreamClassName));
    stream->Members().AddMethod("close", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue();
    });
    return stream;
}

JavaValue Open(const JavaArguments& args) {
    args.ExpectCount(1);
    const std::string& path = args.Get<std::string>(0);
    std::optional<std::filesystem::path> file = Resolve(path);
    std::error_code error;
    // The overload with an error code does not throw: a file whose status cannot be read counts as
    // not found. The exception carries the path as the caller gave it, not the resolved one.
    if (!file || !std::filesystem::is_regular_file(*file, error))
        throw AndroidJavaException("java.io.FileNotFoundException", path);
    return JavaValue(MakeStream());
}

JavaValue List(const JavaArguments& args) {
    args.ExpectCount(1);
    std::optional<std::filesystem::path> folder = Resolve(args.Get<std::string>(0));
    // Unlike open, list does not throw for a missing folder or a path that does not resolve; the
    // caller gets an empty array.
    if (!folder || !IO::Directory::Exists(*folder)) return JavaValue(JavaStringArray());
    try {
        // The folder can still fail to be read after the check above, for instance if it is
        // removed in between, so the engine's own exception is turned into the Java one here.
        return JavaValue(IO::Directory::GetEntryNames(*folder));
    } catch (const IOException& error) {
        throw AndroidJavaException("java.io.IOException", error.what());
    }
}

}  // namespace

std::shared_ptr<JavaInstance> AndroidAssetManager::MakeInstance() {
    auto manager = std::make_shared<JavaInstance>(std::string(ClassName));
    manager->Members().AddMethod("open", &Open);
    manager->Members().AddMethod("list", &List);
    return manager;
}

}  // namespace Platform
