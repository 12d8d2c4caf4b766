#include "content/scenes/MainScene.h"
#include "content/ContentDirectory.h"

#include <string>

#include "content/scenes/GameFlowNodes.h"
#include "content/scenes/PlaceholderGraph.h"
#include "content/scenes/StageArt.h"
#include "content/scenes/films/GameFilms.h"
#include "content/scenes/visitors/DogVision.h"
#include "content/scenes/visitors/Monkeys.h"
#include "content/scenes/visitors/Otter.h"
#include "content/scenes/visitors/Seal.h"
#include "content/scenes/visitors/Turtle.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/play/GameplayManager.h"
#include "game/play/MeltCount.h"
#include "game/play/achievement_automatic_situps.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/play/hukkin_OrderAdjust_inAutomaticMode.h"
#include "game/play/voice_halfSitup.h"
#include "game/services/ScoreAnalytics.h"
#include "game/visitors/ashika_add1_controller.h"
#include "game/visitors/ashika_controller.h"
#include "game/visitors/bear_controller.h"
#include "game/visitors/bird_controller.h"
#include "game/visitors/dogVision_controller.h"
#include "game/visitors/dwarf_controller.h"
#include "game/visitors/game_100_movie_controller.h"
#include "game/visitors/game_200_movie_controller.h"
#include "game/visitors/girl_controller.h"
#include "game/visitors/hitsuji_addA_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"
#include "game/visitors/monkey_new_enter_controller.h"
#include "game/visitors/mouse_controller.h"
#include "game/visitors/newdogs_controller.h"

namespace {

using engine::AnimationController;
using engine::Node;

// The visitors react to nothing yet: until their graphs are authored, their controllers know
// the names the schedule and the play hooks use.
const PlaceholderGraph kElephant{"elephant",
                                 {"elephant_0_enter", "elephant_1_stay", "elephant_1_loop", "elephant_1_sucking",
                                  "elephant_1_empty", "elephant_1_AfterExhaling", "elephant_2_exit",
                                  "elephant_0_enter_auto", "elephant_1_loop_auto", "elephant_1_AfterExhaling_auto"},
                                 {},
                                 {"exit"}};
const PlaceholderGraph kBird{"bird", {"bird_0_enter", "bird_1_loop", "bird_2_transition", "bird_3_exit", "bird_4_nothing"}};
const PlaceholderGraph kSheepB{"hitsuji_addB",
                               {"game_hitsuji_addB_00", "game_hitsuji_addB_01", "game_hitsuji_addB_02", "game_hitsuji_00",
                                "game_hitsuji_stay", "game_hitsuji_stay_2", "game_hitsuji_2-1", "game_hitsuji_off_2",
                                "game_hitsuji_stay_auto"},
                               {"speed"},
                               {"hitsuji_addB_on", "hitsuji_addB_off", "hitushi_go_hukkin", "hukkin_off", "hukkin_trigger",
                                "back_stay", "go_hukkin2-2", "hitsuji_auto_trigger"}};
const PlaceholderGraph kGirl{"girl",
                             {"game_girl_02", "game_girl_02_bark", "game_girl_02_auto", "game_girl_add2_bear",
                              "game_girl_add2_bear_idle", "game_girl_add2_hotoke_in", "game_girl_add2_hotoke_idle",
                              "game_girl_add2_hotoke_do", "game_girl_add2_hotoke_out"},
                             {"speed"},
                             {"girl_on", "girl_off", "girl_bear_off", "girl_hotoke_in"},
                             {"girl_add2_bear"}};
const PlaceholderGraph kBear{"bear", {"game_bear_01", "game_bear_01_auto"}, {}, {"bear_on"}};
const PlaceholderGraph kNewDogs{"newdogs",
                                {"game_newdogs_01", "game_newdogs_02-1", "game_newdogs_02-2", "game_newdogs_02-3"},
                                {"speed", "speed_0"},
                                {"hukkin_off", "hukkin_trigger", "back_stay", "go_hukkin2-2"}};
const PlaceholderGraph kMouse{"mouse",
                              {"game_mouse_0_enter", "game_mouse_1_loop", "game_mouse_1_bark", "game_mouse_2_transition_1",
                               "game_mouse_2_transition_2", "game_mouse_2_transition_2_hunhun", "game_mouse_2_reverse",
                               "game_mouse_3_loop", "game_mouse_3_loop_hunhun", "game_mouse_3_loop_fromBark",
                               "game_mouse_4_transition", "game_mouse_5_loop", "game_mouse_6_exit", "game_mouse_6_exit_f",
                               "game_mouse_6_exit_f_mouse", "game_mouse_6_exit_f_mouse_auto", "game_mouse_empty"},
                              {"speed"}};
// The buddha waits off stage in the state that ends its arrival.
const PlaceholderGraph kBuddha{"hotoke",
                               {"game_hotoke_in_end", "game_hotoke_1", "game_hotoke_2", "game_hotoke_3", "game_hotoke_4",
                                "game_hotoke_5", "game_hotoke_6"},
                               {},
                               {"hotoke_on", "hotoke_on_last"}};

class Builder {
 public:
  Builder(engine::World& world, engine::Scene& scene) : world_(world), scene_(scene) {}

  Node& node(const char* name, Node* parent, bool active = true) {
    Node& n = world_.createNode(name, parent, &scene_);
    n.setActive(active);
    return n;
  }
  AnimationController& animate(Node& n, const PlaceholderGraph& graph) {
    return n.addComponent<AnimationController>(graph.load(engine::AnimationSystem::of(world_).hooks()));
  }
  // A visitor's node, hidden until the schedule shows it, with its controller stub of class T.
  template <class T>
  T& visitor(const char* name, Node& parent, const PlaceholderGraph* graph = nullptr) {
    Node& n = node(name, &parent, false);
    if (graph) animate(n, *graph);
    return n.addComponent<T>();
  }

 private:
  engine::World& world_;
  engine::Scene& scene_;
};

}  // namespace

void MainScene::build(engine::World& world, engine::Scene& scene) {
  build(world, scene,
        engine::AnimationSystem::of(world).graphs().load(contentFile(kDogGraph)));
}

void MainScene::build(engine::World& world, engine::Scene& scene, std::shared_ptr<const engine::AnimationGraph> dogGraph) {
  Builder b(world, scene);

  // The picture: the dog and its visitors under the zoomed root.
  Node& all = b.node("all", nullptr);
  buildStage(world, all);
  Node& dog = b.node("game_igaguri", &all);
  dog.addComponent<AnimationController>(std::move(dogGraph));
  // Draws nothing until the dog's puppet is drawn; the schedule fades it for the dog vision.
  dog.addComponent<engine::SpriteRenderer>();
  attachDogPuppet(world, dog);
  auto& motion = dog.addComponent<hukkin_02>();
  auto& schedule = dog.addComponent<hukkin>();
  dog.addComponent<hukkin_OrderAdjust_inAutomaticMode>();
  dog.addComponent<voice_halfSitup>();
  dog.addComponent<achievement_automatic_situps>();

  Node& elephantNode = b.node("game_elephant", &all, false);
  auto& elephantAnim = b.animate(elephantNode, kElephant);
  motion.elephant_ani = &elephantAnim;

  auto& dwarf = b.visitor<dwarf_controller>("game_dwarf", all);
  Node& dwarfNode = dwarf.node();
  dwarf.igaguri = &dog;

  auto& bird = b.visitor<bird_controller>("game_bird", all, &kBird);
  Node& birdNode = bird.node();
  bird.igaguri = &dog;
  bird.birdpoop1 = &b.node("birdpoop1", &birdNode, false);
  bird.birdpoop2 = &b.node("birdpoop2", &birdNode, false);

  auto& mouse = b.visitor<mouse_controller>("game_mouse", all, &kMouse);
  Node& mouseNode = mouse.node();
  mouse.igaguri = &dog;
  mouse.all = &all;
  mouse.elephant = &elephantNode;

  Node& girlNode = b.visitor<girl_controller>("game_girl", all, &kGirl).node();
  auto* girlAnim = girlNode.getComponent<AnimationController>();

  Node& bearNode = b.visitor<bear_controller>("game_bear_01", all, &kBear).node();
  auto* bearAnim = bearNode.getComponent<AnimationController>();

  auto& seal = b.visitor<ashika_controller>("game_ashika", all);
  Node& sealNode = seal.node();
  seal.dwarf = &dwarfNode;
  auto& slide = b.visitor<ashika_add1_controller>("game_ashika_add1", all);
  Node& slideNode = slide.node();
  slide.self = &slideNode;
  slide.ashika = &slideNode;
  slide.ashika_add2 = &sealNode;
  mouse.ashika_add = &slideNode;
  seal_scene::build(world, slide, seal, dog);

  Node& sheepANode = b.visitor<hitsuji_addA_controller>("game_hitsuji_addA_01", all).node();
  auto& sheepB = b.visitor<hitsuji_addB_controller>("game_hitsuji_addB_01", all, &kSheepB);
  Node& sheepBNode = sheepB.node();
  sheepB.hitsuji_addB = &sheepBNode;
  sheepB.hitsuji_addA = &sheepANode;
  bird.hitsuji_B = &sheepBNode;

  auto& newDogs = b.visitor<newdogs_controller>("game_newdogs", all, &kNewDogs);
  Node& newDogsNode = newDogs.node();
  newDogs.sheep = &sheepBNode;

  // The monkeys: the arrival, and the stay node whose first child carries the nose. The
  // arrival is the one the button drives (the nose stretched by each press), not the timed one.
  auto& monkeyEnter = b.visitor<monkey_new_enter_controller>("game_monkey_add", all);
  Node& monkeyArrival = monkeyEnter.node();
  monkeyEnter.self = &monkeyArrival;
  Node& monkeys = b.node("game_monkey", &all, false);
  monkeyEnter.monkey = &monkeys;
  Node& monkeyNose = b.node("game_monkey_new_A_1", &monkeys);
  auto& noseMonkey = monkeyNose.addComponent<monkey_new_controller>();
  monkeys_scene::build(world, monkeyEnter, monkeys, noseMonkey, dog);
  dwarf.monkey = &monkeys;

  // The turtle drops in from its arrival node into "game_turtle_01" under its parent.
  Node& turtleArrival = b.node("game_turtle_add", &all, false);
  Node& turtleParent = b.node("game_turtle_parent", &all);
  Node& turtleNode = b.node("game_turtle_01", &turtleParent, false);
  auto& turtleAnim = turtle_scene::build(world, turtleArrival, turtleParent, turtleNode, dog);

  Node& otterNode = b.node("game_otter", &all);
  auto& otterAnim = buildOtter(world, otterNode);

  Node& buddha = b.node("game_hotoke", &all);
  auto& buddhaAnim = b.animate(buddha, kBuddha);

  // The films and the dog vision sit outside the zoomed picture.
  Node& film100 = b.node("game_100_movie", nullptr, false);
  auto& film100Watcher = film100.addComponent<game_100_movie_controller>();
  film100Watcher.newdogs = &newDogsNode;
  film100Watcher.game_100_movie = &film100;
  film100Watcher.hitsuji_B = &sheepBNode;
  film100Watcher.mouse_ani = mouseNode.getComponent<AnimationController>();
  // The dog's aura and the small buddha are still to come.
  Node& film200 = b.node("game_200_movie", nullptr, false);
  auto& film200Watcher = film200.addComponent<game_200_movie_controller>();
  film200Watcher.game_200_movie = &film200;
  film200Watcher.otter = &otterAnim;
  film200Watcher.girl_ani = girlAnim;
  film200Watcher.turtle_ani = &turtleAnim;
  film200Watcher.ashika = &sealNode;
  film200Watcher.bear_ani = bearAnim;
  film200Watcher.newdogs = newDogsNode.getComponent<AnimationController>();
  film200Watcher.elephant = &elephantNode;
  film200Watcher.dwarf = &dwarfNode;
  film200Watcher.bird = &birdNode;
  film200Watcher.mouse = &mouseNode;
  film200Watcher.game_monkey_newA1 = &monkeyNose;
  Node& meltFilm = b.node("game_melt_movie", nullptr, false);
  dwarf.movie_100 = &film100;
  mouse.game_melt_movie = &meltFilm;

  Node& visionRoot = b.node("dogVision_all", nullptr, false);
  auto& vision = visionRoot.addComponent<dogVision_controller>();
  vision.Ashika = &sealNode;
  vision.all = &visionRoot;
  vision.hukkin = &dog;
  vision.sheep_original_ani = sheepBNode.getComponent<AnimationController>();
  dwarf.dogvision = &visionRoot;
  dog_vision_scene::build(world, vision);

  Node& meltNode = b.node("game_melt", nullptr);
  auto& melt = meltNode.addComponent<MeltCount>();
  melt.game_melt_movie = &meltFilm;
  melt.igaguri = &dog;
  melt.hitsujiB = &sheepBNode;
  melt.bird_poop_1 = bird.birdpoop1;
  melt.bird_poop_2 = bird.birdpoop2;
  melt.hotoke = &buddhaAnim;
  vision.melt = &meltNode;
  slide.meltCount = &meltNode;
  monkeyEnter.meltCount = &meltNode;
  film100Watcher.meltCount = &meltNode;
  film200Watcher.meltCount = &meltNode;
  placeGameFilms(world, {&film100, &film200, &meltFilm, &dog, &meltNode, &sheepBNode, &monkeyNose, girlAnim});
  buildOtterCloseup(world, nullptr, dog, film200Watcher, sheepBNode.getComponent<AnimationController>());

  schedule.otter = &otterAnim;
  schedule.game_otter = &otterNode;
  schedule.game_elephant = &elephantNode;
  schedule.game_dwarf = &dwarfNode;
  schedule.game_bird = &birdNode;
  schedule.game_mouse = &mouseNode;
  schedule.game_girl = &girlNode;
  schedule.game_bear = &bearNode;
  schedule.game_ashika = &sealNode;
  schedule.game_ashika_add1 = &slideNode;
  schedule.game_hitsujiA = &sheepANode;
  schedule.game_hitsujiB = &sheepBNode;
  schedule.game_100_movie = &film100;
  schedule.newdogs = &newDogsNode;
  schedule.money_add = &monkeyArrival;
  schedule.game_monkey = &monkeys;
  schedule.game_turtle = &turtleNode;
  schedule.game_turtle_add = &turtleArrival;
  schedule.game_200_movie = &film200;
  schedule.hukkin_02 = &dog;
  schedule.meltCount = &meltNode;
  schedule.dogVision_all = &visionRoot;
  schedule.hotoke = &buddha;
  schedule.all = &all;

  // The session's flow through its ending; it stops the melt counter, so it comes after it.
  // The stage is the play part of the session: it stops once the ending moves past the film.
  all.setParent(&buildGameFlowNodes(world, b.node("GameFlow", nullptr)));

  // The session's count to analytics, band by band, from the scene's first frame.
  b.node("ScoreAnalytics", nullptr).addComponent<ScoreAnalytics>();

  auto& manager = b.node("GameplayManager", nullptr).addComponent<GameplayManager>();
  manager.melt = &meltNode;
  manager.igaguri = &dog;
  manager.hitsuji_A = &sheepANode;
  manager.hitsuji_B = &sheepBNode;
  manager.ashika = &sealNode;
}
