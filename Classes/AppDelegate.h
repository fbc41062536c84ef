#pragma once

#include "engine/core/Application.h"

/// The game's start-up, and its comings and goings.
class AppDelegate final : public engine::Application {
public:
    bool start() override;
    void enterBackground() override;
    void enterForeground() override;
    engine::ContextAttributes contextAttributes() const override;
};
