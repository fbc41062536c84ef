/*
 * Runs one pixel-comparing test for each entry of a table of figures. The figure is put on an
 * empty layer and its first frame is kept as the rest pose. Its animations are then played one
 * after another on that same figure, so one that does not come back to rest also spoils the start
 * of the next. Frames are judged by how many pixels have changed: at the start, after 1.3 seconds
 * and at the end of the entry's longest time.
 */
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/EngineTest.h"

namespace {

struct Pet {
    std::string name;
    float scale;
    std::vector<std::string> animations;
    float longest;  ///< In seconds. At the award, the next one is set every four.
};

void PrintTo(const Pet& pet, std::ostream* out) { *out << pet.name; }

const std::vector<Pet> kPets{
    {"UI_Cat_1", 0.6f, {"Idle_EB"}, 6},
    {"Main_Dog", 0.7f, {"Idle_EB"}, 6},
    {"UI_Cat_2", 0.9f, {"Idle_EB"}, 6},
    {"Dog_2", 0.6f, {"Idle", "Idle_EB", "Happy_EB", "Laugh", "Left", "Right", "Up", "Down"}, 3.5f},
    {"Dog_3", 0.6f, {"Idle", "Idle_EB", "Happy_EB", "Happy", "Laugh", "Left", "Right", "Up", "Down"}, 3.5f},
    {"Cat_Man",
     0.45f,
     {"Idle", "Idle_EB", "Idle_Up", "Idle_Down", "Idle_Left_Cross_up", "Idle_Right_Cross_up", "Idle_Right_Cross_Down",
      "Announce"},
     3.5f}};

constexpr int kPlainToSee = 1000;  // Pixels.

int pixelsChanged(const Image& before, const Image& after) {
    int changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        // A difference of exactly 40 in green adds nothing, and one of 41 adds a pixel.
        changed += std::abs(before.pixels[i].green - after.pixels[i].green) > 40;
    }
    return changed;
}

class JointedPet : public EngineTest, public testing::WithParamInterface<Pet> {};

TEST_P(JointedPet, EachAnimationIsItsOwnAndLeadsFromRestToRest) {
    const Pet& pet = GetParam();
    auto& figure = layer().add<Skeleton>(0, pet.name);
    figure.setPosition({512, 200});
    figure.setScale(pet.scale);
    const Image rest = game.look();
    std::map<std::string, Image> poses{{"rest", rest}};

    for (const std::string& animation : pet.animations) {
        SCOPED_TRACE(animation);
        figure.queueAnimation(1, animation, false);
        game.step();
        EXPECT_LT(pixelsChanged(rest, game.look()), 50) << "it starts with a jump";

        game.wait(1.3f);
        const Image pose = game.look();
        for (const auto& [other, otherPose] : poses) {
            EXPECT_GT(pixelsChanged(pose, otherPose), kPlainToSee) << "it looks like " << other;
        }
        // Kept, so that each later animation is compared with this one too.
        poses[animation] = pose;

        game.wait(pet.longest - 1.3f);
        EXPECT_EQ(pixelsChanged(rest, game.look()), 0) << "it is not back at rest in time";
    }
}

INSTANTIATE_TEST_SUITE_P(Pets, JointedPet, testing::ValuesIn(kPets));

}  // namespace
