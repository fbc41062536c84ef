package org.stagekit.lib;

public class StagekitGLSurfaceView {
    public static native int[] contextAttributes();
    public static native void surfaceReady(int width, int height, String assetFolder, String writableFolder);
    public static native void skipsSwaps(boolean skips);
    public static native boolean frame(long nanoseconds);
    public static native void touch(int phase, int finger, float x, float y);
    public static native void keyReleased(int key);
    public static native void background();
    public static native void foreground();
}
