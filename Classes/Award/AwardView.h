/*
 * Declares a photo screen whose private handlers are member functions because the timers call them
 * by pointer.
 */
#pragma once

#include "Classes/DressUp/PhotoScreen.h"
#include "Classes/Menus/SettingPanel.h"
#include "engine/skeleton/Skeleton.h"

/// The award ceremony: the dressed kitten holds her trophy among three admirers, cheers and flashes.
class AwardView : public PhotoScreen {
public:
    static std::unique_ptr<Scene> scene() { return sceneWith<AwardView>(); }
    AwardView();

private:
    void createStage();
    void createAudienceMembers();
    // The antics handler reads one audience field, so the caller must store the returned pointer
    // in that same field before the handler first runs.
    Skeleton* createAdmirer(const std::string& name, Point at, float scale, void (AwardView::*antics)());
    void touchEnded() override;
    void starting_vocla();
    void rand_char_expresstion();
    void rand_char_expresstion1();
    void rand_char_expresstion2();
    void randomFlas();
    void randomVocal();

    SettingPanel* setting_aword;
    Skeleton* audienceFirst = nullptr;
    Skeleton* audienceSecond = nullptr;
    Skeleton* audienceThird = nullptr;
};
