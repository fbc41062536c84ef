// What the host's other classes call. They belong on the thread that runs the game.
#include "Classes/HostCalls.h"
#include "android/JavaHost.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_vorla_plovra_games_Tressolin_onRateDone(JNIEnv* /*java*/, jobject /*caller*/) {}

JNIEXPORT jint JNICALL Java_com_vorla_plovra_games_Tressolin_GetAnimalId(JNIEnv* /*java*/, jobject /*caller*/, jint n) {
    return n;
}

JNIEXPORT jint JNICALL Java_com_vorla_plovra_games_Tressolin_GetDeco03No(JNIEnv* /*java*/, jobject /*caller*/, jint n) {
    return n;
}

JNIEXPORT void JNICALL Java_com_quillory_stagekit_jni_AndroidJNI_ScaleMyView(JNIEnv* java, jobject /*caller*/,
                                                                             jstring percent) {
    const std::optional<std::string> text = android::textOf(*java, percent);
    onBannerShown(text ? text->c_str() : nullptr);
}

JNIEXPORT void JNICALL Java_com_quillory_stagekit_jni_AndroidJNI_saveShareCallback(JNIEnv* /*java*/,
                                                                                   jobject /*caller*/) {
    onSharingDone();
}

}  // extern "C"
