#pragma once

#include "Classes/Vocabulary.h"

/// The pictures of one expression. A null one leaves that feature as it is.
struct Expression {
    const char* eyes = nullptr;
    const char* eyebrows = nullptr;
    const char* mouth = nullptr;
};

enum class Eyes { Open, Closed };

/// The features that the kitten of the spas and the salon makes faces with. An expression changes only their
/// pictures, and a blink only which eyes show, so neither disturbs the other.
struct KittenFace {
    Sprite* eyelashes = nullptr;  ///< The open eyes.
    Sprite* closedEyes = nullptr;
    Sprite* eyebrows = nullptr;
    Sprite* mouth = nullptr;
    bool coolVocalPlayed = false;  ///< She has squealed during this touch.

    void show(const Expression& expression) const {
        if (expression.eyes != nullptr) eyelashes->setPicture(expression.eyes);
        if (expression.eyebrows != nullptr) eyebrows->setPicture(expression.eyebrows);
        if (expression.mouth != nullptr) mouth->setPicture(expression.mouth);
    }

    void show(Eyes eyes) const {
        eyelashes->setVisible(eyes == Eyes::Open);
        closedEyes->setVisible(eyes == Eyes::Closed);
    }

    /// Under the shower: once in a touch.
    void squeal() {
        if (!coolVocalPlayed) play("kitty woo 2.mp3");
        coolVocalPlayed = true;
    }
};
