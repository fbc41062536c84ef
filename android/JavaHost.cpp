/*
 * Carries a host call from the game to a static Java method and cleans up after it. JavaHost::call
 * surrounds invoke with a frame for local references, then clears and logs any exception.
 */
#include "android/JavaHost.h"

#include <string_view>

#include "engine/core/Log.h"

namespace android {
namespace {

/// Stops at the first step that fails, which leaves its exception pending.
void invoke(JNIEnv& java, const engine::HostCall& call) {
    jclass owner = java.FindClass(call.classPath);
    if (owner == nullptr) return;
    jmethodID method = java.GetStaticMethodID(owner, call.method, call.signature);
    if (method == nullptr) return;
    // The method's signature decides how many arguments are read, so the null goes unread when it
    // takes none.
    const jvalue argument{.l = call.argument ? java.NewStringUTF(call.argument->c_str()) : nullptr};
    if (java.ExceptionCheck() == JNI_TRUE) return;
    // JNI wants the call to match the return type. Anything but void takes the object branch, so a
    // method returning a number does not fit here.
    if (std::string_view(call.signature).ends_with(")V")) {
        java.CallStaticVoidMethodA(owner, method, &argument);
    } else {
        java.CallStaticObjectMethodA(owner, method, &argument);
    }
}

}  // namespace

void JavaHost::call(const engine::HostCall& call) {
    JNIEnv* java = nullptr;
    // Fails on a thread that is not attached to the virtual machine; the call is then dropped
    // without a log.
    if (machine_.GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return;
    // Room for the class, the string and a returned object. A failure here leaves an exception
    // pending, which the check below clears.
    if (java->PushLocalFrame(4) == JNI_OK) {
        invoke(*java, call);
        java->PopLocalFrame(nullptr);
    }
    if (java->ExceptionCheck() == JNI_TRUE) {
        java->ExceptionClear();
        engine::logProblem("The host did not answer %s.%s", call.classPath, call.method);
    }
}

std::optional<std::string> textOf(JNIEnv& java, jstring string) {
    const char* characters = string == nullptr ? nullptr : java.GetStringUTFChars(string, nullptr);
    // Covers a null string as well as a failed read, which leaves its exception to the caller.
    if (characters == nullptr) return std::nullopt;
    std::string text = characters;
    java.ReleaseStringUTFChars(string, characters);
    return text;
}

}  // namespace android
