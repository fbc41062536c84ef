// The start hook, and the entries by which a Java host's GL view drives the game. All but the first two and
// skipsSwaps belong on the thread that holds the GL context, and do nothing until the surface is ready.
#include <array>
#include <atomic>

#include "Classes/AppDelegate.h"
#include "android/JavaHost.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

using namespace engine;

namespace {

struct Process {
    android::JavaHost host;
    AppDelegate application;
    std::unique_ptr<Audio> mixer = makeMixer();
    std::optional<Engine> engine;
    // A stock GL view swaps after every frame, whatever the frame drew. Set from any thread and read once a frame on
    // the GL thread; it guards no other data, so relaxed order is enough.
    std::atomic<bool> hostSkipsSwaps{false};
};

Process* process = nullptr;  // Never destroyed: at exit its GL context may be long gone.

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    process = new Process{android::JavaHost(*machine)};
    return JNI_VERSION_1_6;
}

/// Red, green, blue, alpha, depth and stencil bits.
JNIEXPORT jintArray JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_contextAttributes(JNIEnv* java,
                                                                                          jclass /*view*/) {
    const auto [red, green, blue, alpha, depth, stencil] = process->application.contextAttributes();
    const std::array<jint, 6> bits{red, green, blue, alpha, depth, stencil};
    jintArray array = java->NewIntArray(bits.size());
    if (array != nullptr) java->SetIntArrayRegion(array, 0, bits.size(), bits.data());
    return array;
}

/// Starts the game the first time; later takes the new size, and a new GL context if there is one.
JNIEXPORT void JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_surfaceReady(JNIEnv* java, jclass /*view*/,
                                                                                jint width, jint height,
                                                                                jstring assetFolder,
                                                                                jstring writableFolder) {
    const Size pixels{static_cast<float>(width), static_cast<float>(height)};
    if (process->engine) return process->engine->surfaceReady(pixels);
    process->engine.emplace(process->application,
                            Platform{process->host, *process->mixer, android::textOf(*java, assetFolder).value_or(""),
                                     android::textOf(*java, writableFolder).value_or(""), pixels});
}

/// The host shows the last picture itself whenever a frame returns false: it renders on demand, or skips the swap.
/// A stock GL view cannot, since it swaps after every frame and what its buffer holds after a swap is undefined; so
/// until a host says this, every frame is drawn whole. A host may call it from any thread, before the surface is
/// ready or after; it takes effect from the next frame.
JNIEXPORT void JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_skipsSwaps(JNIEnv* /*java*/, jclass /*view*/,
                                                                              jboolean skips) {
    process->hostSkipsSwaps.store(skips == JNI_TRUE, std::memory_order_relaxed);
}

/// Brings the game up to a time on a steady clock, and draws it. False when the frame drew nothing, as it may only
/// for a host that skips swaps: the picture would be just the one that it showed last.
JNIEXPORT jboolean JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_frame(JNIEnv* /*java*/, jclass /*view*/,
                                                                             jlong nanoseconds) {
    if (!process->engine) return JNI_FALSE;
    const bool hostSkipsSwaps = process->hostSkipsSwaps.load(std::memory_order_relaxed);
    process->engine->catchUp(FrameClock::Time{std::chrono::nanoseconds(nanoseconds)});
    if (!hostSkipsSwaps) {
        process->engine->drawWhole();
        return JNI_TRUE;
    }
    return process->engine->draw() == Drawn::Nothing ? JNI_FALSE : JNI_TRUE;
}

/// The phase is 0 began, 1 moved, 2 ended or 3 cancelled; the pixel is counted from the top left.
JNIEXPORT void JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_touch(JNIEnv* /*java*/, jclass /*view*/, jint phase,
                                                                         jint finger, jfloat x, jfloat y) {
    if (process->engine) process->engine->touch(static_cast<TouchPhase>(phase), finger, {x, y});
}

/// The back key is 6.
JNIEXPORT void JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_keyReleased(JNIEnv* /*java*/, jclass /*view*/,
                                                                               jint key) {
    if (process->engine) process->engine->keyReleased(key);
}

JNIEXPORT void JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_background(JNIEnv* /*java*/, jclass /*view*/) {
    if (process->engine) process->engine->enterBackground();
}

JNIEXPORT void JNICALL Java_org_stagekit_lib_StagekitGLSurfaceView_foreground(JNIEnv* /*java*/, jclass /*view*/) {
    if (process->engine) process->engine->enterForeground();
}

}  // extern "C"
