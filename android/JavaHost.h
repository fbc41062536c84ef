#pragma once

#include <jni.h>

#include "engine/core/Host.h"

namespace android {

/// Makes the game's host calls in Java, looking each method up afresh.
class JavaHost final : public engine::Host {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    /// Leaves no exception pending and no local reference behind, whatever becomes of the call.
    void call(const engine::HostCall& call) override;

private:
    JavaVM& machine_;
};

/// The characters of a Java string; none for null.
std::optional<std::string> textOf(JNIEnv& java, jstring string);

}  // namespace android
