#pragma once

/// The bridge to the host: each operation is one call, and nothing comes back.
class demoClass {
public:
    demoClass() = delete;

    /// Hands the title screen's back key to the host.
    static void getInstance();
    /// The host's cross-promotion button.
    static void YorbPromotion_ShowMoreButton();
    static void YorbPromotion_HideMoreButton();
    /// Tells the host whether the title screen is showing.
    static void YorbPromotion_ShowHomeScreenPopup(bool shown);
    static void My_LanguageCodeIs(int index);
    static void setMultiTouchOn(bool on);
    /// Asks the host to share kSnapshotFile.
    static void Open_Share_Sheet();
    /// The height that the last banner left the scene, as a factor. It is read from the settings.
    static float GetAdScaleRatio();
};

/// The dress-up snapshot, in the writable folder.
inline constexpr const char* kSnapshotFile = "Image_Save.png";

/// Asks the host to put away its cross-promotion overlay, then its button.
void hidePromotion();
