/*
 * Implements a task that gets its outcome later and then tells its listeners. Make creates the
 * task, adds its Java methods and posts Complete to the Java thread; a script meanwhile adds
 * listeners through Listen. Both Complete and Listen end in Tell, which picks the callback for the
 * listener's kind. The mutex guards the outcome, the two flags and the waiting list, since scripts
 * and the Java thread may touch them at the same time.
 */
#include "platform/android/GmsTask.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaThread.h"

namespace Platform {

GmsTask::GmsTask() : JavaInstance(std::string(ClassName)) {}

std::shared_ptr<JavaInstance> GmsTask::MakeException(std::string className, std::string message) {
    auto exception = std::make_shared<JavaInstance>(std::move(className));
    exception->Members().AddMethod("getMessage", [message = std::move(message)](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(message);
    });
    return exception;
}

std::shared_ptr<GmsTask> GmsTask::Succeeding(std::shared_ptr<JavaInstance> result) { return Make(std::move(result), true); }

std::shared_ptr<GmsTask> GmsTask::Failing(std::string message) {
    return Make(MakeException("java.lang.Exception", std::move(message)), false);
}

// The outcome is the result object or the exception object, and succeeds says which. The posted
// work holds the task, so the task lives until Complete has run even if the script has dropped it.
std::shared_ptr<GmsTask> GmsTask::Make(std::shared_ptr<JavaInstance> outcome, bool succeeds) {
    auto task = std::make_shared<GmsTask>();
    // Cannot move into the constructor: weak_from_this is empty until make_shared has finished,
    // and every method would then throw that the task is gone.
    task->AddMethods();
    // Google Play services answer from their own thread, after the call has returned.
    JavaThread::Post([task, outcome = std::move(outcome), succeeds] { task->Complete(outcome, succeeds); });
    return task;
}

void GmsTask::AddMethods() {
    // The methods are kept in the task's own members, so a shared pointer captured here would make
    // the task own itself and never be freed. Each call locks the weak pointer and holds the task
    // while it runs.
    std::weak_ptr<GmsTask> weak = weak_from_this();
    auto self = [weak] {
        std::shared_ptr<GmsTask> task = weak.lock();
        if (!task) throw AndroidJavaException("java.lang.IllegalStateException", "the task is gone");
        return task;
    };
    Members().AddMethod("addOnSuccessListener", [self](const JavaArguments& args) {
        return self()->Listen(args, SuccessListener, Kind::Success);
    });
    Members().AddMethod("addOnFailureListener", [self](const JavaArguments& args) {
        return self()->Listen(args, FailureListener, Kind::Failure);
    });
    Members().AddMethod("addOnCompleteListener", [self](const JavaArguments& args) {
        return self()->Listen(args, CompleteListener, Kind::Complete);
    });
    Members().AddMethod("isComplete", [self](const JavaArguments& args) {
        args.ExpectCount(0);
        std::shared_ptr<GmsTask> task = self();
        std::lock_guard lock(task->_mutex);
        return JavaValue(task->_completed);
    });
    Members().AddMethod("isSuccessful", [self](const JavaArguments& args) {
        args.ExpectCount(0);
        std::shared_ptr<GmsTask> task = self();
        std::lock_guard lock(task->_mutex);
        return JavaValue(task->_completed && task->_succeeded);
    });
    Members().AddMethod("getResult", [self](const JavaArguments& args) {
        args.ExpectCount(0);
        std::shared_ptr<GmsTask> task = self();
        std::lock_guard lock(task->_mutex);
        // Completion is checked first because _succeeded is also false before the task completes;
        // in the other order a pending task would be reported as failed.
        if (!task->_completed) throw AndroidJavaException("java.lang.IllegalStateException", "Task is not yet complete");
        if (!task->_succeeded)
            throw AndroidJavaException("com.google.android.gms.tasks.RuntimeExecutionException", "the task failed");
        return JavaValue(task->_outcome);
    });
    Members().AddMethod("getException", [self](const JavaArguments& args) {
        args.ExpectCount(0);
        std::shared_ptr<GmsTask> task = self();
        std::lock_guard lock(task->_mutex);
        // Null stands for two cases here: the task is still pending, or it succeeded.
        if (!task->_completed || task->_succeeded) return JavaValue(JavaNull{});
        return JavaValue(task->_outcome);
    });
}

void GmsTask::Complete(std::shared_ptr<JavaInstance> outcome, bool succeeded) {
    // Outcome, flags and the round of listeners form one step under the lock, so no listener can
    // be added between setting _completed and the loop.
    std::lock_guard lock(_mutex);
    _outcome = std::move(outcome);
    _succeeded = succeeded;
    _completed = true;
    for (const Waiting& waiting : _waiting) Tell(waiting);
}

JavaValue GmsTask::Listen(const JavaArguments& args, std::string_view javaInterface, Kind kind) {
    args.ExpectCount(1);
    Waiting waiting{kind, AndroidJavaProxy::Expect(args, 0, javaInterface)};
    {
        std::lock_guard lock(_mutex);
        _waiting.push_back(waiting);
        // Adding and checking under the same lock gets each listener handled once. If Complete ran
        // first, _completed is true and the listener is told here; if not, Complete finds it in
        // _waiting.
        if (_completed) Tell(waiting);
    }
    return JavaValue(std::shared_ptr<JavaInstance>(shared_from_this()));
}

// Called with _mutex held and the outcome set. After a failure, for example, a Success listener
// gets nothing, a Failure listener gets onFailure with the exception, and a Complete listener gets
// onComplete with the task itself, which it can ask how it went.
void GmsTask::Tell(const Waiting& waiting) {
    switch (waiting.kind) {
        case Kind::Success:
            if (_succeeded) AndroidJavaProxy::Post(waiting.listener, "onSuccess", {JavaValue(_outcome)});
            break;
        case Kind::Failure:
            if (!_succeeded) AndroidJavaProxy::Post(waiting.listener, "onFailure", {JavaValue(_outcome)});
            break;
        case Kind::Complete:
            AndroidJavaProxy::Post(waiting.listener, "onComplete",
                                   {JavaValue(std::shared_ptr<JavaInstance>(shared_from_this()))});
            break;
    }
}

}  // namespace Platform
