#pragma once

namespace engine {
class Node;
}

// The references the girl's, the bear's and the sheep's controllers hold, set as the scene
// data sets them: the dog's, the buddha's and each other's controllers and nodes. Sheep A
// also carries the camera offset that keeps the sheep's arrival in a phone's view.
void linkGirl(engine::Node& girl, engine::Node& dog, engine::Node& buddha, engine::Node& sheepB, engine::Node& monkey);
void linkBear(engine::Node& bear, engine::Node& dog);
void linkSheep(engine::Node& sheepA, engine::Node& sheepB);
