#pragma once
// A task of Google Play services on the simulated device ("com.google.android.gms.tasks.Task"):
// it completes once, on the Java thread, after the call that made it has returned, with a result
// object or with an exception ("java.lang.Exception" unless told otherwise, getMessage() its text).
//
//   addOnSuccessListener(OnSuccessListener)    onSuccess(result) once it succeeded
//   addOnFailureListener(OnFailureListener)    onFailure(exception) once it failed
//   addOnCompleteListener(OnCompleteListener)  onComplete(task) once it completed either way
//   isComplete(), isSuccessful()
//   getResult()      the result; before completion java.lang.IllegalStateException, after a
//                    failure com.google.android.gms.tasks.RuntimeExecutionException
//   getException()   the exception, or null
//
// Listeners are proxies called on the Java thread; one added after completion is called too. Each
// addOn...Listener gives the task back.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class GmsTask : public JavaInstance, public std::enable_shared_from_this<GmsTask> {
public:
    static constexpr std::string_view ClassName = "com.google.android.gms.tasks.Task";
    static constexpr std::string_view SuccessListener = "com.google.android.gms.tasks.OnSuccessListener";
    static constexpr std::string_view FailureListener = "com.google.android.gms.tasks.OnFailureListener";
    static constexpr std::string_view CompleteListener = "com.google.android.gms.tasks.OnCompleteListener";

    // Tasks the Java thread completes with the result, or fails with an exception of that text.
    static std::shared_ptr<GmsTask> Succeeding(std::shared_ptr<JavaInstance> result);
    static std::shared_ptr<GmsTask> Failing(std::string message);
    // A Java exception object of the class, whose getMessage() is the text.
    static std::shared_ptr<JavaInstance> MakeException(std::string className, std::string message);

    GmsTask();

private:
    enum class Kind { Success, Failure, Complete };
    struct Waiting {
        Kind kind;
        std::shared_ptr<AndroidJavaProxy> listener;
    };

    static std::shared_ptr<GmsTask> Make(std::shared_ptr<JavaInstance> outcome, bool succeeds);
    void AddMethods();
    void Complete(std::shared_ptr<JavaInstance> outcome, bool succeeded);
    JavaValue Listen(const JavaArguments& args, std::string_view javaInterface, Kind kind);
    // Posts the call of a listener that hears how the task completed.
    void Tell(const Waiting& waiting);

    std::mutex _mutex;
    std::vector<Waiting> _waiting;
    std::shared_ptr<JavaInstance> _outcome;
    bool _succeeded = false;
    bool _completed = false;
};

}  // namespace Platform
