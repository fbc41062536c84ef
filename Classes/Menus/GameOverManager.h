#pragma once

#include "Classes/HelperClasses/UseFulClasses/Screen.h"

/// The completion popup: Replay, Rate and Next. Opening it asks the host for an advertisement.
class GameOverManager : public TouchLayer {
public:
    /// Adds a new one on top of everything that the node holds.
    static void openOn(Node& parent) { parent.add<GameOverManager>(10000000).setTag(2000); }
    GameOverManager();

private:
    void addButton(const std::string& picture, float x, int tag, void (GameOverManager::*handler)());
    void touchEnded() override;
    void OnReplayButton();
    void OnRateusButton();
    void OnNextButton();
    void close();
};
