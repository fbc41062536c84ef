package org.stagekit.cpp;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** It has no showMore, so that the game calls a method that is missing. */
public class AppActivity {
    public static final List<String> heard = new ArrayList<>();
    private static WeakReference<AppActivity> lastAnswer = new WeakReference<>(null);

    public static AppActivity getInstance() { return answer("getInstance"); }
    public static AppActivity hideMore() { return answer("hideMore"); }
    public static AppActivity mainScreenTrue() { return answer("mainScreenTrue"); }
    public static AppActivity mainScreenFalse() { return answer("mainScreenFalse"); }
    public static void call_multilang(String index) { heard.add("call_multilang " + index); }

    /** Two calls come within one frame, so a reference leaked by the first would keep its answer alive. */
    private static AppActivity answer(String method) {
        System.gc();
        heard.add(lastAnswer.get() == null ? method : method + " after a leaked reference");
        AppActivity answer = new AppActivity();
        lastAnswer = new WeakReference<>(answer);
        return answer;
    }
}
