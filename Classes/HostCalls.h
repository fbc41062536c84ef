#pragma once

// What the game asks of the host's main activity, and what the host may tell the game. See also demoClass.

/// An interstitial advertisement from one network, and from the other.
void showChartboostJNI();
void showAdmobAndroidJNI();
/// Opens the store page.
void taketoRateAppURLJNI();

/// The host shows a banner: squeezes the running scene into the top n + 1 percent of the window, n being the text's
/// number. A text that holds none, a share outside 1 to 100 percent, or a call before any scene runs, is logged and
/// changes nothing.
void onBannerShown(const char* text);
/// The host has finished sharing the snapshot.
void onSharingDone();
