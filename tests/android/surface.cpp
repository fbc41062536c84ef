// On a device the Java host brings the GL context. Here, this does.
#include <jni.h>

#include "engine/window/Window.h"

namespace {

engine::Window* window = nullptr;  // Never closed: the game may draw until the process ends.

}  // namespace

extern "C" JNIEXPORT jboolean JNICALL Java_HostTest_openSurface(JNIEnv* /*java*/, jclass /*caller*/) {
    using engine::Window;
    window = Window::open("", {1280, 768}, {8, 8, 8, 8, 24, 8}, Window::Kind::Offscreen).release();
    return window != nullptr ? JNI_TRUE : JNI_FALSE;
}

/// As a phone may do while the app is in the background, the GL context goes and a new one comes.
extern "C" JNIEXPORT jboolean JNICALL Java_HostTest_renewSurface(JNIEnv* /*java*/, jclass /*caller*/) {
    return window != nullptr && window->replaceContext() ? JNI_TRUE : JNI_FALSE;
}
