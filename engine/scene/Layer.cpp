/*
 * Sizes a layer once, from the stage's design size at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setSize(stage().designSize());
    placeByCorner();
}

}  // namespace engine
