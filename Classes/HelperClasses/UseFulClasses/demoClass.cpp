/*
 * Turns requests to the Android host into calls by class path, method name and JNI signature, with
 * one text argument where the signature takes a string. GetAdScaleRatio is the exception: it only
 * reads a stored setting.
 */
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

#include "engine/core/Host.h"
#include "engine/storage/Settings.h"

using engine::host;

namespace {

constexpr const char* kAppActivity = "org/stagekit/cpp/AppActivity";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

void callAppActivity(const char* method) { host().call({kAppActivity, method, "()Lorg/stagekit/cpp/AppActivity;"}); }

}  // namespace

void demoClass::getInstance() { callAppActivity("getInstance"); }

void demoClass::YorbPromotion_ShowMoreButton() { callAppActivity("showMore"); }

void demoClass::YorbPromotion_HideMoreButton() { callAppActivity("hideMore"); }

void demoClass::YorbPromotion_ShowHomeScreenPopup(bool shown) {
    callAppActivity(shown ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int index) {
    // The signature declares a string, so the index travels as decimal text: 3 goes as "3".
    host().call({kAppActivity, "call_multilang", kTakesText, std::to_string(index)});
}

void demoClass::setMultiTouchOn(bool on) {
    host().call({"org/stagekit/lib/StagekitGLSurfaceView", on ? "multitouchon" : "multitouchoff", "()V"});
}

void demoClass::Open_Share_Sheet() {
    host().call({"com/quillory/stagekit/jni/AndroidJNI", "SaveImageAndroidJNI", kTakesText, kSnapshotFile});
}

// squeezeUpward in HostCalls stores this value, as a factor such as 0.9 and not as a percentage.
float demoClass::GetAdScaleRatio() { return engine::settings().get<float>("Scale_Ratio"); }

void hidePromotion() {
    demoClass::YorbPromotion_ShowHomeScreenPopup(false);
    demoClass::YorbPromotion_HideMoreButton();
}
