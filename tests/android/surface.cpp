// On a device the Java host brings the GL context. Here, this does.
#include <jni.h>

#include "engine/window/Window.h"

extern "C" JNIEXPORT jboolean JNICALL Java_HostTest_openSurface(JNIEnv* /*java*/, jclass /*caller*/) {
    using engine::Window;
    static const Window* const kWindow =
        Window::open("", {1280, 768}, {8, 8, 8, 8, 24, 8}, Window::Kind::Offscreen).release();
    return kWindow != nullptr ? JNI_TRUE : JNI_FALSE;
}
