#pragma once

#include "Classes/Vocabulary.h"

/// A repeat count that never runs out.
inline constexpr int kEndlessly = -1;

/// The hand and the arrows that show the child where to act next. A new hint on a sprite replaces its last one.
class HintAnimation : public Layer {
public:
    HintAnimation();

    /// The hand blinks at a point.
    void BlinkHint(Point at, int times);
    /// The same after a delay, a little faster.
    void BlinkHint(Point at, float delay, int times);
    /// The hand slides from one point to another, again and again, 50 units to the right of both.
    void OneWayHintAnimation(float delay, Point from, Point to, int times, float seconds);
    /// The same slide with an arrow.
    void OneWayHintAnimationArrow(float delay, Point from, Point to, int times, float seconds);
    /// An arrow, turned by some degrees, bounces beside a point.
    void Arrow_hint1(Point at, float delay, float rotation, Point offset);
    /// Puts away the hand and the bouncing arrow, but not the sliding one.
    void HideHint();
    /// Puts away both arrows.
    void HideArrowHint();

    Sprite* hand;
    Sprite* ring;            ///< Never shown.
    Sprite* tapHand;         ///< Never shown.
    Sprite* indicatorArrow;  ///< Never shown.
    Sprite* bounceArrow;
    Sprite* slideArrow;
    float handRotation = 0;

private:
    void restartHand(Point at) const;
};
