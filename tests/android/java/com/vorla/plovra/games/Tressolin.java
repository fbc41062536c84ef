package com.vorla.plovra.games;

import org.stagekit.cpp.AppActivity;

public class Tressolin {
    public static void taketoRateAppURL() { AppActivity.heard.add("taketoRateAppURL"); }

    public static native void onRateDone();
    public static native int GetAnimalId(int n);
    public static native int GetDeco03No(int n);
}
