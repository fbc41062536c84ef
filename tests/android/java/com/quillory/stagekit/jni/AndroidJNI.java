package com.quillory.stagekit.jni;

public class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void saveShareCallback();
}
