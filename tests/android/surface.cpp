// On a device the Java host brings the GL context. Here, this does.
#include <GLES2/gl2.h>
#include <jni.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace {

engine::Window* window = nullptr;  // Never closed: the game may draw until the process ends.
constexpr engine::Size kPixels{1280, 768};

bool loud(const engine::Pixel& pixel) { return pixel.red == 255 && pixel.green == 0 && pixel.blue == 255; }

}  // namespace

extern "C" JNIEXPORT jboolean JNICALL Java_HostTest_openSurface(JNIEnv* /*java*/, jclass /*caller*/) {
    using engine::Window;
    window = Window::open("", kPixels, {8, 8, 8, 8, 24, 8}, Window::Kind::Offscreen).release();
    return window != nullptr ? JNI_TRUE : JNI_FALSE;
}

/// As a phone may do while the app is in the background, the GL context goes and a new one comes.
extern "C" JNIEXPORT jboolean JNICALL Java_HostTest_renewSurface(JNIEnv* /*java*/, jclass /*caller*/) {
    return window != nullptr && window->replaceContext() ? JNI_TRUE : JNI_FALSE;
}

/// Shows what the buffer holds, as a phone's swap does, and answers how many of the pixels shown are magenta. After a
/// swap the buffer's pixels are undefined: here they become magenta, so that a picture not drawn whole shows.
extern "C" JNIEXPORT jint JNICALL Java_HostTest_swap(JNIEnv* /*java*/, jclass /*caller*/) {
    const engine::Image shown = engine::readWindow(kPixels);
    window->present();
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return static_cast<jint>(std::count_if(shown.pixels.begin(), shown.pixels.end(), loud));
}
