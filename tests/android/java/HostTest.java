import static org.stagekit.lib.StagekitGLSurfaceView.*;

import com.quillory.stagekit.jni.AndroidJNI;
import com.vorla.plovra.games.Tressolin;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import org.stagekit.cpp.AppActivity;

/** Loads the game as a Java host does, and plays it from the splash to the map's rate button. */
public class HostTest {
    private static long now = 0;
    private static boolean skipsSwaps = false;  // As the platform's stock GL view, which swaps after every frame.
    private static int spared = 0;   // Frames that answered false: nothing new to show.
    private static int swapped = 0;  // Frames that the view swapped, whatever they answered.

    private static native boolean openSurface();
    private static native boolean renewSurface();
    /** Shows what was drawn, and answers how many of its pixels are magenta, which it leaves in the buffer. */
    private static native int swap();

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("velmorine");
        System.loadLibrary("test_surface");
        Path data = Files.createTempDirectory("velmorine");
        Path settings = Files.writeString(data.resolve("settings.json"),
                                          "{\"IsLocalAppLanguage\": true, \"MyMultiLanguageID\": 54}");
        beforeTheSurface();
        expect(true, openSurface());
        surfaceReady(1280, 768, arguments[0], data.toString());
        expectHeard("call_multilang 54");
        fromTheTitleToTheStore();
        throughASurfaceOfNoSize(arguments[0], data.toString());
        backWithANewContext(arguments[0], data.toString());
        atRestOnBothKindsOfView();

        AndroidJNI.ScaleMyView(null);
        AndroidJNI.ScaleMyView("89");
        expect(true, Files.readString(settings).contains("\"Scale_Ratio\": 0.89"));
        Files.delete(settings);
        Files.delete(data.resolve("settings.json.lock"));  // Kept for the next game that shares the folder.
        Files.delete(data);
        System.err.println("All calls crossed");
    }

    private static void beforeTheSurface() {
        expect("[8, 8, 8, 8, 24, 8]", Arrays.toString(contextAttributes()));
        expect(7, Tressolin.GetAnimalId(7));
        expect(-3, Tressolin.GetDeco03No(-3));
        Tressolin.onRateDone();
        AndroidJNI.saveShareCallback();
        AndroidJNI.ScaleMyView("50");
        background();
        expect(false, frame(now += 100_000_000L));
    }

    private static void fromTheTitleToTheStore() {
        background();
        play(2);
        expectHeard();
        foreground();
        play(6);
        expectHeard("mainScreenFalse", "hideMore", "mainScreenTrue");
        keyReleased(6);
        expectHeard("getInstance");
        tap(882, 210);
        play(5);
        tap(1187, 83);
        expectHeard("hideMore", "hideMore", "taketoRateAppURL");
    }

    /** A surface may have no size for a moment while its window changes. A drag across it then moves nothing, and
     *  once it has a size again the map takes a tap on its rate button. That the map stayed where it was shows later,
     *  when a tap where its face spa icon was opens the face spa. */
    private static void throughASurfaceOfNoSize(String assetFolder, String writableFolder) {
        surfaceReady(0, 0, assetFolder, writableFolder);
        touch(0, 0, 1100, 100);
        for (int move = 1; move <= 30; ++move) {
            frame(now += 16_000_000L);
            touch(1, 0, 1100 - 30 * move, 100);
        }
        touch(2, 0, 200, 100);
        frame(now += 100_000_000L);
        surfaceReady(1280, 768, assetFolder, writableFolder);
        play(1);
        tap(1187, 83);
        expectHeard("hideMore", "taketoRateAppURL");
    }

    private static void backWithANewContext(String assetFolder, String writableFolder) {
        background();
        expect(true, renewSurface());
        foreground();
        surfaceReady(1280, 768, assetFolder, writableFolder);
        play(1);
        tap(1187, 83);
        expectHeard("hideMore", "taketoRateAppURL");
    }

    /** Each kind of host shows a whole picture in every frame, on the map and in the face spa; only one that skips
     *  swaps is spared drawing the frames that would show nothing new. */
    private static void atRestOnBothKindsOfView() throws InterruptedException {
        spared = swapped = 0;
        play(2);
        expectAllSwapped(2);
        tap(452, 379);
        play(12);
        expectHeard("hideMore", "hideMore", "mainScreenFalse", "hideMore");
        expectAllSwapped(12);
        fromAnotherThread(() -> skipsSwaps(skipsSwaps = true));
        play(12);
        expect(true, spared > 0 && swapped > 0);
        keyReleased(6);
        play(4);
        spared = swapped = 0;
        play(3);
        expect(30, spared);
    }

    /** As a host's UI thread may say what kind of view it is, while the GL thread draws. */
    private static void fromAnotherThread(Runnable call) throws InterruptedException {
        final Thread thread = new Thread(call);
        thread.start();
        thread.join();
    }

    private static void expectAllSwapped(int seconds) {
        expect("Frames swapped", seconds * 10, swapped);
        expect("Frames that answered false", 0, spared);
        spared = swapped = 0;
    }

    /** A frame a tenth of a second. The stock view swaps after every frame, so each must answer true; a view that
     *  skips swaps keeps its picture when a frame answers false. What is shown after a swap must hold no magenta. */
    private static void play(double seconds) {
        for (int tenths = 0; tenths < seconds * 10; ++tenths) {
            final boolean drew = frame(now += 100_000_000L);
            if (!skipsSwaps) expect("What the stock view's frame answers", true, drew);
            if (!drew) ++spared;
            if (!drew && skipsSwaps) continue;
            ++swapped;
            expect("Magenta pixels shown after a swap", 0, swap());
        }
    }

    private static void tap(float x, float y) {
        touch(0, 0, x, y);
        touch(2, 0, x, y);
    }

    private static void expectHeard(String... calls) {
        expect(List.of(calls), AppActivity.heard);
        AppActivity.heard.clear();
    }

    private static void expect(Object wanted, Object found) {
        expect("Expected", wanted, found);
    }

    private static void expect(String what, Object wanted, Object found) {
        if (!wanted.equals(found)) throw new IllegalStateException(what + ": " + wanted + " but found " + found);
    }
}
