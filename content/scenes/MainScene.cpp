#include "content/scenes/MainScene.h"
#include "content/scenes/visitors/UnlockableVisitors.h"
#include "content/ContentDirectory.h"

#include <string>

#include "content/scenes/GameFlowNodes.h"
#include "content/scenes/StageArt.h"
#include "content/scenes/films/GameFilms.h"
#include "content/scenes/visitors/DogVision.h"
#include "content/scenes/visitors/GirlBearAndSheep.h"
#include "content/scenes/visitors/Monkeys.h"
#include "content/scenes/visitors/NewDogsAndBuddha.h"
#include "content/scenes/visitors/Otter.h"
#include "content/scenes/visitors/Seal.h"
#include "content/scenes/visitors/Turtle.h"
#include "content/scenes/visitors/VisitorPlaces.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/audio/hooks/elephant_FScontroller.h"
#include "game/visitors/GameplayManager.h"
#include "game/play/MeltCount.h"
#include "game/play/achievement_automatic_situps.h"
#include "game/visitors/hukkin.h"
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

class Builder {
 public:
  Builder(engine::World& world, engine::Scene& scene) : world_(world), scene_(scene) {}

  Node& node(const char* name, Node* parent, bool active = true) {
    Node& n = world_.createNode(name, parent, &scene_);
    n.setActive(active);
    return n;
  }
  // A visitor's node, hidden until the schedule shows it, with its controller of class T.
  template <class T>
  T& visitor(const char* name, Node& parent) {
    return node(name, &parent, false).addComponent<T>();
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
  auto& elephantSteps = buildElephant(world, elephantNode);
  auto& elephantAnim = *elephantNode.getComponent<AnimationController>();
  motion.elephant_ani = &elephantAnim;

  auto& dwarf = b.visitor<dwarf_controller>("game_dwarf", all);
  Node& dwarfNode = dwarf.node();
  dwarf.igaguri = &dog;
  buildDwarf(world, dwarf);

  auto& bird = b.visitor<bird_controller>("game_bird", all);
  Node& birdNode = bird.node();
  buildBird(world, bird, dog);

  auto& mouse = b.visitor<mouse_controller>("game_mouse", all);
  Node& mouseNode = mouse.node();
  buildMouse(world, mouseNode);
  mouse.igaguri = &dog;
  mouse.all = &all;
  mouse.elephant = &elephantNode;

  Node& girlNode = b.visitor<girl_controller>("game_girl", all).node();
  auto* girlAnim = &animateVisitor(world, girlNode, visitor_places::kGirl);

  Node& bearNode = b.visitor<bear_controller>("game_bear_01", all).node();
  auto* bearAnim = &animateVisitor(world, bearNode, visitor_places::kBear);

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
  animateVisitor(world, sheepANode, visitor_places::kSheepA);
  Node& sheepBNode = b.visitor<hitsuji_addB_controller>("game_hitsuji_addB_01", all).node();
  animateVisitor(world, sheepBNode, visitor_places::kSheepB);
  linkSheep(sheepANode, sheepBNode);
  bird.hitsuji_B = &sheepBNode;
  buildSheepDroppings(world, bird, sheepBNode);

  Node& newDogsNode = b.visitor<newdogs_controller>("game_newdogs", all).node();
  animateVisitor(world, newDogsNode, visitor_places::kNewDogs);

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
  auto& buddhaAnim = animateVisitor(world, buddha, visitor_places::kBuddha);
  linkGirl(girlNode, dog, buddha, sheepBNode, monkeyNose);
  linkBear(bearNode, dog);
  const BuddhaFoundNodes buddhaFound = placeNewDogsAndBuddha(world, all, newDogsNode, dog, sheepBNode, turtleNode, buddha);

  // The films and the dog vision sit outside the zoomed picture.
  // The milestones are brought back by the film watchers alone. The timed and held-button
  // variants (game_100_controller, game_200_controller) stay out of this scene: the 100 one
  // would hide the film at 8 s, racing the watcher whose end releases sheep B, the melt and the
  // seal; the 200 one would give the dog its button back after a second of holding, while the
  // film or the otter's close-up still holds it.
  Node& film100 = b.node("game_100_movie", nullptr, false);
  auto& film100Watcher = film100.addComponent<game_100_movie_controller>();
  film100Watcher.newdogs = &newDogsNode;
  film100Watcher.game_100_movie = &film100;
  film100Watcher.hitsuji_B = &sheepBNode;
  film100Watcher.mouse_ani = mouseNode.getComponent<AnimationController>();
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
  film200Watcher.aura_dog = &buddhaFound.dogAura;
  film200Watcher.hotoke_mini = &buddhaFound.smallBuddha;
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
  elephantSteps.meltCount = &meltNode;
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
