package org.stagekit.lib;

public class StagekitGLSurfaceView {
    public static native int[] contextAttributes();
    public static native void surfaceReady(int width, int height, String assetFolder, String writableFolder);
    /** Says whether the view shows the last picture itself when a frame answers false. Unlike the calls below, it may
     *  come from any thread, at any time; it takes effect from the next frame. */
    public static native void skipsSwaps(boolean skips);
    public static native boolean frame(long nanoseconds);
    public static native void touch(int phase, int finger, float x, float y);
    public static native void keyReleased(int key);
    public static native void background();
    public static native void foreground();
}
