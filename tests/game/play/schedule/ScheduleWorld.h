/*
 * Builds a small but running game scene for the schedule tests and gives them handles to drive and
 * inspect it. The constructor works in a fixed order: services and hooks, then the records with
 * the starting count, then the nodes, then the wiring of the schedule's fields, and only then does
 * it activate the dog that carries the schedule. Tests move time with frames, runFor or dogTo and
 * read the results through the public pointers, which point into the world and do not own
 * anything. The placeholder graphs supply the animation states, parameters and hooks that the game
 * code asks for by name, so those names have to match the ones in the game.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/PlaceholderGraph.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioSourceManager.h"
#include "game/audio/SoundEventComp.h"
#include "game/audio/Sounds.h"
#include "game/play/GameplayManager.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/PlayFixture.h"
#include "game/play/PlayHooks.h"
#include "game/play/achievement_automatic_situps.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/play/hukkin_OrderAdjust_inAutomaticMode.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"
#include "game/visitors/ashika_controller.h"
#include "game/visitors/bear_controller.h"
#include "game/visitors/bird_controller.h"
#include "game/visitors/dogVision_controller.h"
#include "game/visitors/dwarf_controller.h"
#include "game/visitors/hitsuji_addA_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"
#include "game/visitors/mouse_controller.h"
#include "game/visitors/otter_controller.h"
#include "game/visitors/otter_pull_score.h"

namespace schedule_test {

using engine::AnimationController;
using engine::Node;

// The fixed step of each simulated frame; runFor converts seconds to frames with it.
constexpr float kDt = 1.0f / 60;

// The dog: every state the schedule tests or plays, each a one-second loop played at
// "speed", with the seven counting hooks on one state each.
inline const PlaceholderGraph kDogGraph{
    "dog",
    {"stay", "game_dog_ke1_stay", "game_dog_ke2_stay", "hukkin_ha_stay", "game_girl_hukkin_stay",
     "game_girl_hukkin_stay_ke1", "hukkin_honban_2-1", "hukkin_honban_2-2", "game_dog_ke1_honban_2-2",
     "game_dog_ke2_honban_2-2", "hukkin_honban_2-2_auto", "game_girl_hukkin_03", "game_girl_hukkin_03_ke1",
     "game_girl_hukkin_03_ke2", "game_girl_hukkin_03_loop", "game_girl_hukkin_03_ke1_loop", "game_girl_hukkin_03_ke2_loop",
     "game_girl_hukkin_01 0",
     "game_girl_hukkin_01_ke2 0", "hukkin_off 0", "hukkin_ha", "hukkin_ha_ke2", "game_bear_igaguri_03_ke1",
     "hukkin_honban_add_3", "hukkin_honban_add_3_ke1 0", "hukkin_GoToVision", "hukkin_GoToVision_ke1", "stay_auto",
     "hukkin_ele_loop_auto", "hukkin_honban_2-1_ele_transition_auto", "hukkin_honban_2-1_ele_loop_strong_auto",
     "hukkin_honban_2-1_ele_exhaling_autoMode", "hukkin_ele_exit_auto"},
    {},
    {"girl_loop_continue", "girl_hukkin_on", "girl_hukkin_off_2", "girl_hukkin_loop", "go_ha", "bear_on",
     "hukkin_auto_water", "hukkin_off", "hukkin_trigger", "hukkin_trigger_omomi", "go_ha_stay", "back_stay",
     "go_hukkin_2-1", "go_hukkin2-2", "go_add2", "go_add3", "elephant_enter", "elephant_push", "elephant_out"},
    {"elephant_auto"},
    {{"hukkin_honban_2-2", "visibleCount"},
     {"game_dog_ke1_honban_2-2", "visibleCount_ke1"},
     {"game_dog_ke2_honban_2-2", "visibleCount_ke2"},
     {"hukkin_honban_2-2_auto", "visibleCount_auto"},
     {"game_girl_hukkin_03", "girl_stay_counter"},
     {"game_girl_hukkin_03_ke1", "girl_stay_counter_ke1"},
     {"game_girl_hukkin_03_ke2", "girl_stay_counter_ke2"}},
    "speed"};

// The table row for count 201 expects elephant_0_enter_auto to be playing, so a state that the
// schedule plays has to be listed here under the very same name.
inline const PlaceholderGraph kElephantGraph{
    "elephant",
    {"elephant_1_stay", "elephant_2_exit", "elephant_0_enter_auto", "elephant_1_loop_auto", "elephant_1_sucking",
     "elephant_1_empty", "elephant_1_AfterExhaling_auto"}};
// Both bird_0_enter checks, at counts 25 and 201, read the state back by its name from this list.
inline const PlaceholderGraph kBirdGraph{"bird",
                                         {"bird_1_loop", "bird_0_enter", "bird_2_transition", "bird_3_exit",
                                          "bird_4_nothing"}};
// Every state the mouse's own rules play, so a settled frame asks for none it lacks.
inline const PlaceholderGraph kMouseGraph{"mouse",
                                          {"game_mouse_0_enter", "game_mouse_1_loop", "game_mouse_1_bark",
                                           "game_mouse_2_transition_1", "game_mouse_2_transition_2",
                                           "game_mouse_2_transition_2_hunhun", "game_mouse_2_reverse",
                                           "game_mouse_3_loop", "game_mouse_3_loop_hunhun",
                                           "game_mouse_3_loop_fromBark", "game_mouse_4_transition",
                                           "game_mouse_5_loop", "game_mouse_6_exit", "game_mouse_6_exit_f",
                                           "game_mouse_6_exit_f_mouse", "game_mouse_6_exit_f_mouse_auto",
                                           "game_mouse_empty"},
                                          {"speed"}};
// Holds the ordinary state and its automatic twin; the row for count 201 expects the "_auto" one.
// The bear's graph follows the same pattern.
inline const PlaceholderGraph kGirlGraph{"girl", {"game_girl_02", "game_girl_02_auto"}};
inline const PlaceholderGraph kBearGraph{"bear", {"game_bear_01", "game_bear_01_auto"}};
inline const PlaceholderGraph kSealGraph{"ashika", {"game_ashika_add_2_00", "game_ashika 1"}};
// Besides the states this graph declares a float and a trigger. The lists are positional, so when
// a later list is needed the ones before it must be written too, even when empty, as in the
// otter's graph.
inline const PlaceholderGraph kSheepBGraph{"hitsuji_addB",
                                           {"game_hitsuji_addB_00", "game_hitsuji_stay", "game_hitsuji_stay_auto"},
                                           {"speed"},
                                           {"hitsuji_auto_trigger"}};
// The row for count 200 reads speed_0 back and expects 0, so the parameter has to be declared.
inline const PlaceholderGraph kNewDogsGraph{"newdogs", {"game_newdogs_01"}, {"speed_0"}};
inline const PlaceholderGraph kTurtleGraph{"turtle", {"game_turtle_02", "turtle_auto_stay"}};
inline const PlaceholderGraph kBuddhaGraph{"hotoke", {"game_hotoke_in_end"}};
inline const PlaceholderGraph kOtterGraph{"otter",
                                          {"game_otter_01", "game_otter_03_00", "game_otter_04", "game_otter_06"},
                                          {},
                                          {},
                                          {},
                                          {{"game_otter_04", "otter_04_count"}, {"game_otter_06", "otter_06_count"}}};

// What a test world starts with.
struct Start {
  // Written through GameSession before the dog becomes active, so the schedule starts with this
  // count already in place.
  std::int64_t sessionCount = 0;  // the stored count the scene starts from
  // Copied into the schedule's fields of the same names just before the dog is activated. They do
  // not show a visitor by themselves: with all three set, count 24 still expects the bird hidden.
  bool mouse = false, bird = false, elephant = false;  // the roster, straight into hukkin
  // Also decides the pause flag: the game starts paused when the manager is there to switch the
  // play, and unpaused when it is not.
  bool withManager = false;  // GameplayManager switches the play (else hukkin runs unpaused)
};

// The smallest game scene the schedule runs in: records, the input manager, tweens and a
// sound registry with the zoom sound; the dog with its motion controller and the schedule;
// every node the schedule reaches, visitors as their data-model stubs on tiny graphs.
class ScheduleWorld {
 public:
  // The order of the steps matters throughout: a node is kept inactive while its components still
  // lack names or references, and is switched on once they are complete.
  explicit ScheduleWorld(Start setup = {}) {
    // The world only receives a pointer here, so the store must live at least as long as the
    // world. The records created below need it to be in place.
    world.provide<engine::KeyValueStore>(&store);
    world.addService<engine::Application>().setPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::Tweens::of(world);
    // Must come before the first animate call, because loading a graph takes this hook table and
    // the dog's and the otter's graphs name hooks in it.
    registerPlayHooks(engine::AnimationSystem::of(world).hooks());

    Node& records = world.createNode("Records", nullptr, &scene);
    // Keeps the node inactive until both components have their fileName, so that activation finds
    // the names already set.
    records.setActive(false);
    records.addComponent<GameSession>().fileName = "GameSession";
    records.addComponent<Progress>().fileName = "Progress";
    flags = &records.addComponent<GameUIStateShared>();
    records.setActive(true);
    flags->isPaused = setup.withManager;
    // Needs the active GameSession from the lines above, and has to precede the dog's activation
    // at the end of the wiring.
    GameSession::currentScore(setup.sessionCount);
    world.createNode("InputManager", nullptr, &scene).addComponent<InputManager>();
    addSounds();

    all = &node("all", nullptr);
    dog = &node("game_igaguri", all);
    // The dog stays off while its components are added and the schedule's references are filled
    // in. Without this the schedule could come alive with null pointers to its visitors.
    dog->setActive(false);
    dogAnim = &animate(*dog, kDogGraph);
    dogSprite = &dog->addComponent<engine::SpriteRenderer>();
    dogSprite->setColor({0.8f, 0.6f, 0.4f, 1});
    motion = &dog->addComponent<hukkin_02>();
    schedule = &dog->addComponent<hukkin>();
    orderAdjust = &dog->addComponent<hukkin_OrderAdjust_inAutomaticMode>();
    dog->addComponent<achievement_automatic_situps>();

    elephant = &visitor("game_elephant", &kElephantGraph);
    dwarf = &node("game_dwarf", all, false).addComponent<dwarf_controller>();
    bird = &visitor("game_bird", &kBirdGraph);
    // Off by their own flag, so showing the bird does not show them; the row for count 201 still
    // expects both hidden while the bird is visible.
    node("birdpoop1", bird, false);
    node("birdpoop2", bird, false);
    bird->addComponent<bird_controller>();
    mouse = &visitor("game_mouse", &kMouseGraph);
    mouse->addComponent<mouse_controller>();
    girl = &visitor("game_girl", &kGirlGraph);
    bear = &visitor("game_bear_01", &kBearGraph);
    bear->addComponent<bear_controller>();
    seal = &visitor("game_ashika", &kSealGraph);
    sealController = &seal->addComponent<ashika_controller>();
    // Made without a graph and so without an AnimationController; tests can check whether such a
    // node is shown, but animOf has no controller to find on it.
    slide = &visitor("game_ashika_add1", nullptr);
    sheepA = &visitor("game_hitsuji_addA_01", nullptr);
    sheepA->addComponent<hitsuji_addA_controller>();
    sheepB = &visitor("game_hitsuji_addB_01", &kSheepBGraph);
    sheepBController = &sheepB->addComponent<hitsuji_addB_controller>();
    film100 = &visitor("game_100_movie", nullptr);
    newdogs = &visitor("game_newdogs", &kNewDogsGraph);
    monkeyArrival = &visitor("game_monkey_add", nullptr);
    monkeys = &visitor("game_monkey", nullptr);
    // A child of the hidden group game_monkey. Its own flag is on, so showing the group is enough
    // to show it.
    monkey = &node("game_monkey_new_A_1", monkeys).addComponent<monkey_new_controller>();
    turtleArrival = &visitor("game_turtle_add", nullptr);
    // The parent is active and only the inner node starts off. The pointer kept is the controller,
    // so the node is reached through turtle->node().
    turtle = &animate(node("game_turtle_01", &node("game_turtle_parent", all), false), kTurtleGraph);
    film200 = &visitor("game_200_movie", nullptr);
    buddha = &animate(node("game_hotoke", all), kBuddhaGraph);
    otter = &node("game_otter", all);
    otterAnim = &animate(*otter, kOtterGraph);
    otterSlaps = &otter->addComponent<otter_controller>();
    otterPulls = &otter->addComponent<otter_pull_score>();
    // Created outside "all", like the dog-vision nodes below, so hiding the picture root does not
    // switch it off.
    meltNode = &node("game_melt", nullptr);
    melt = &meltNode->addComponent<MeltCount>();
    vision = &node("dogVision_all", nullptr, false);
    visionController = &node("dogVision_view", vision).addComponent<dogVision_controller>();

    // From here the schedule gets its references. A node that the schedule reaches through a new
    // field has to be created above and assigned here, before the dog is activated.
    schedule->otter = otterAnim;
    schedule->game_otter = otter;
    schedule->game_elephant = elephant;
    schedule->game_dwarf = &dwarf->node();
    schedule->game_bird = bird;
    schedule->game_mouse = mouse;
    schedule->game_girl = girl;
    schedule->game_bear = bear;
    schedule->game_ashika = seal;
    schedule->game_ashika_add1 = slide;
    schedule->game_hitsujiA = sheepA;
    schedule->game_hitsujiB = sheepB;
    schedule->game_100_movie = film100;
    schedule->newdogs = newdogs;
    schedule->money_add = monkeyArrival;
    schedule->game_monkey = monkeys;
    schedule->game_turtle = &turtle->node();
    schedule->game_turtle_add = turtleArrival;
    schedule->game_200_movie = film200;
    // The field takes the dog's node; the component of the same name on that node is kept in
    // motion.
    schedule->hukkin_02 = dog;
    schedule->meltCount = meltNode;
    schedule->dogVision_all = vision;
    schedule->hotoke = &buddha->node();
    schedule->all = all;
    schedule->mouse = setup.mouse;
    schedule->bird = setup.bird;
    schedule->elephant = setup.elephant;
    // Activation comes last, once the references, the roster and the stored count are all in
    // place.
    dog->setActive(true);

    if (setup.withManager) {
      Node& managerNode = node("GameplayManager", nullptr);
      // Same pattern as for the records and the dog: inactive while the references are assigned,
      // then switched on. The dog is already active by then, because the manager is handed a
      // finished scene.
      managerNode.setActive(false);
      manager = &managerNode.addComponent<GameplayManager>();
      manager->melt = meltNode;
      manager->igaguri = dog;
      manager->hitsuji_A = sheepA;
      manager->hitsuji_B = sheepB;
      manager->ashika = seal;
      managerNode.setActive(true);
    }
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.frame(kDt);
  }
  // Adding 0.5 before the cast rounds to the nearest frame. Half a second divided by kDt is about
  // 30, and if float error made it 29.99999 a plain cast would lose a frame and give 29.
  void runFor(float seconds) { frames(static_cast<int>(seconds / kDt + 0.5f)); }
  // The key state persists across frames until hold(false), so one call is enough for a long
  // press.
  void hold(bool held) { world.input().setKey(engine::KeyCode::Space, held); }
  // Puts the dog into `state`; the schedule sees it from the next frame on.
  void dogTo(std::string_view state) {
    // The frame that follows also advances time by kDt, so on return the state has already been
    // playing for one step.
    dogAnim->play(state, 0, 0);
    frames();
  }
  // The count as the debug menu changes it: the stored start moves, the hooks stay.
  void setCount(std::int64_t count) {
    // Shifts the start by the difference instead of overwriting it, which keeps the counts the
    // hooks have added. With a current count of 152, setCount(200) adds 48 to the start whatever
    // its value is. The new count is read after the frame that follows.
    schedule->visibleCountStart += count - GameSession::currentScore();
    frames();
  }
  std::int64_t count() const { return GameSession::currentScore(); }
  // Any node of the scene, shown or hidden.
  Node* named(std::string_view name) const {
    Node* found = nullptr;
    // The callback returns false once a node has matched, so the walk need not go on. With no
    // match the result is null, which the caller has to check.
    scene.forEachNode([&](Node* n) {
      if (n->name() == name) found = n;
      return found == nullptr;
    });
    return found;
  }
  bool logged(std::string_view text) const {
    // Compares whole messages, not parts of them, so the text passed in must equal the logged line
    // exactly.
    for (const auto& line : log.lines)
      if (line.text == text) return true;
    return false;
  }

  play_test::LogCapture log;  // outlives the world
  // Declared before the world because members are destroyed in reverse order: the world goes
  // first, while the store it points to still exists.
  engine::MemoryKeyValueStore store;
  engine::World world;
  // Initialised from world, so it has to be declared after it. The scene belongs to the world;
  // this is only a reference.
  engine::Scene& scene = world.scenes().createScene("Main_Scene");
  GameUIStateShared* flags = nullptr;

  // The pointers below are filled by the constructor and refer to objects inside the world, so
  // they must not be used after the ScheduleWorld is gone.
  Node* all = nullptr;
  Node* dog = nullptr;
  AnimationController* dogAnim = nullptr;
  engine::SpriteRenderer* dogSprite = nullptr;
  hukkin_02* motion = nullptr;
  hukkin* schedule = nullptr;
  hukkin_OrderAdjust_inAutomaticMode* orderAdjust = nullptr;
  Node *elephant = nullptr, *bird = nullptr, *mouse = nullptr, *girl = nullptr, *bear = nullptr, *seal = nullptr;
  Node *slide = nullptr, *sheepA = nullptr, *sheepB = nullptr, *film100 = nullptr, *newdogs = nullptr;
  Node *monkeyArrival = nullptr, *monkeys = nullptr, *turtleArrival = nullptr, *film200 = nullptr;
  Node *otter = nullptr, *meltNode = nullptr, *vision = nullptr;
  dwarf_controller* dwarf = nullptr;
  ashika_controller* sealController = nullptr;
  hitsuji_addB_controller* sheepBController = nullptr;
  monkey_new_controller* monkey = nullptr;
  AnimationController* turtle = nullptr;
  AnimationController* buddha = nullptr;
  AnimationController* otterAnim = nullptr;
  otter_controller* otterSlaps = nullptr;
  otter_pull_score* otterPulls = nullptr;
  MeltCount* melt = nullptr;
  dogVision_controller* visionController = nullptr;
  // Stays null unless the world was started with withManager.
  GameplayManager* manager = nullptr;

  static AnimationController* animOf(Node* n) { return n->getComponent<AnimationController>(); }

 private:
  Node& node(const char* name, Node* parent, bool active = true) {
    Node& n = world.createNode(name, parent, &scene);
    n.setActive(active);
    return n;
  }
  AnimationController& animate(Node& n, const PlaceholderGraph& graph) {
    // Loads a separate controller for each call, with the hook names of the graph looked up in the
    // table that registerPlayHooks filled.
    return n.addComponent<AnimationController>(graph.load(engine::AnimationSystem::of(world).hooks()));
  }
  // A visitor's node under the picture root, hidden until the schedule shows it.
  Node& visitor(const char* name, const PlaceholderGraph* graph) {
    // Its parent "all" is active, so the visitor's own flag alone decides whether it is seen, and
    // that flag is what the tests read.
    Node& n = node(name, all, false);
    if (graph) animate(n, *graph);
    return n;
  }
  // The registry's template holds the dog-vision zoom and the sounds the mouse's and the
  // bird's rules play, start and stop, each with a short clip.
  void addSounds() {
    auto& sounds = world.createNode("Sounds", nullptr, &scene).addComponent<Sounds>();
    // The function captures nothing and takes its world from the parent node, so it does not
    // depend on this ScheduleWorld's locals when it is called later.
    sounds.audioSourceManagerTemplate = [](Node& parent) -> Node& {
      engine::World& w = parent.world();
      Node& root = w.createNode("AudioSourceManager", &parent);
      // A test whose rules play a further sound needs its event added here, or the registry will
      // have no source for it.
      for (SoundEvent event : {SoundEvent::zoom, SoundEvent::mouse_climb, SoundEvent::mouse_flap_loop_1,
                               SoundEvent::mouse_flap_loop_2, SoundEvent::bird_enter, SoundEvent::bird_exit}) {
        // The event's name serves for both the node and its clip, and the samples are all zero, so
        // the sounds are silent.
        const std::string name(soundEventName(event));
        Node& source = w.createNode(name, &root);
        source.addComponent<engine::AudioSource>().clip =
            engine::AudioClip::create(name, 1, 8000, std::vector<float>(8000, 0.0f));
        source.addComponent<SoundEventComp>(event);
      }
      // Added after the loop, so the sources already hang below the root when the manager is
      // attached.
      root.addComponent<AudioSourceManager>();
      return root;
    };
    // Has to follow the assignment of the template, so that the reset can use it.
    sounds.ResetAll();
  }
};

}  // namespace schedule_test
