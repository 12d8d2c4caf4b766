#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

class visibleCount;
class visibleCount_ke1;
class visibleCount_ke2;
class visibleCount_auto;
class girl_stay_counter;
class girl_stay_counter_ke1;
class girl_stay_counter_ke2;
class otter_controller;
class otter_pull_score;
class dogVision_controller;
class hitsuji_addB_controller;
class MeltCount;
class hukkin_02;

// The session's conductor, on the dog's node "game_igaguri" beside hukkin_02. Every frame it
// sums the count hooks' counters and the otter's counts into the count (the score), runs the
// visitor schedule against that count in a fixed rule order, and writes the count to the
// session record. `GameplayManager` disables it while the game is paused.
class hukkin : public engine::Component {
  CP_COMPONENT(hukkin)

 public:
  static constexpr std::int64_t kElephantCounts[] = {70, 115, 165};
  static constexpr std::int64_t kGirlStartCounts[] = {10, 40, 60, 80, 120, 140, 160, 180};
  static constexpr std::int64_t kGirlEndCounts[] = {19, 44, 64, 84, 124, 144, 164, 184};
  struct Window {
    std::int64_t first, last;  // inclusive
  };
  static constexpr Window kGirlWindows[] = {{10, 18},   {40, 43},   {60, 63},   {80, 83},
                                            {120, 123}, {140, 143}, {160, 163}, {180, 183}};
  static constexpr std::int64_t kBearCounts[] = {50, 130, 170};
  static constexpr std::int64_t kBearResetCounts[] = {51, 131, 171};
  // The count that a drawn return at 100 is moved past, so no visitor lands on the 100 film.
  static constexpr std::int64_t kFilmCount = 100;

  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> otter;
  engine::Ref<engine::Node> game_otter;  // carries otter_pull_score and otter_controller
  // Copies of the seven counting hooks' counters, as of this frame.
  std::int32_t visibleCount = 0;
  std::int32_t visibleCount_girl = 0;
  std::int32_t visibleCount_girl_ke1 = 0;
  std::int32_t visibleCount_girl_ke2 = 0;
  std::int32_t visibleCount_k1 = 0;
  std::int32_t visibleCount_k2 = 0;
  std::int32_t visibleCount_auto = 0;
  // The session count when the scene started: the hooks of a new scene start again at 0.
  std::int64_t visibleCountStart = 0;
  std::int32_t mouseAppearFirstNum = 3;
  std::int64_t mouseAppearNum = 0;
  std::int32_t birdAppearFirstNum = 25;
  std::int64_t birdAppearNum = 0;
  bool dwarf_ReadyToAppear = false;
  bool dwarf_setAppearNum = true;
  std::int64_t dwarfAppearNum = 0;

  engine::Ref<engine::Node> game_elephant;
  engine::Ref<engine::Node> game_dwarf;
  engine::Ref<engine::Node> game_bird;
  engine::Ref<engine::Node> game_mouse;
  engine::Ref<engine::Node> game_girl;
  engine::Ref<engine::Node> game_bear;
  engine::Ref<engine::Node> game_ashika;       // the main seal
  engine::Ref<engine::Node> game_ashika_add1;  // the sliding seal
  engine::Ref<engine::Node> game_hitsujiA;
  engine::Ref<engine::Node> game_hitsujiB;
  engine::Ref<engine::Node> game_100_movie;
  engine::Ref<engine::Node> newdogs;
  engine::Ref<engine::Node> money_add;    // the monkeys' arrival
  engine::Ref<engine::Node> game_monkey;  // the monkeys' stay node
  engine::Ref<engine::Node> game_turtle;
  engine::Ref<engine::Node> game_turtle_add;
  engine::Ref<engine::Node> game_200_movie;
  // The node carrying the dog's hukkin_02 and hukkin_OrderAdjust_inAutomaticMode.
  engine::Ref<engine::Node> hukkin_02;
  engine::Ref<engine::Node> meltCount;  // carries MeltCount
  engine::Ref<engine::Node> dogVision_all;
  engine::Ref<engine::Node> hotoke;

  engine::Ref<engine::AnimationController> elephant_ani;
  engine::Ref<engine::AnimationController> ashika_anim;
  engine::Ref<engine::AnimationController> hitsujiB_anim;
  engine::Ref<engine::Node> all;  // the scene picture's root, zoomed for the dog vision
  std::int32_t kuma_01 = 0;       // read by the bear

  // One-shot flags, armed when first active.
  bool bool_ashika = false;
  bool bool_100 = false;
  bool bool_monkey = false;
  bool bool_turtle = false;
  bool bool_200 = false;
  bool hitsuji_debag = false;
  bool hitsuji_debag_void = false;
  bool ashika_debag = false;
  bool ashika_debag_void = false;
  bool bool_bear = false;
  bool bool_automode = false;
  // The session's roster, written by GameplayManager.
  bool mouse = false;
  bool bird = false;
  bool elephant = false;
  bool mouse_functionBool = true;
  bool bird_functionBool = true;
  bool elephant_bool = true;
  bool zoomBool_1 = false;
  bool zoomBool_2 = false;
  std::int32_t AutoWaterCount = 0;
  float dogvisionCount = 0;
  bool inableMelt_first = true;
  engine::Ref<engine::SpriteRenderer> sprite;
  float elephantTimer_inAutoMode = 0;
  bool elephant_1_empty_bool = true;
  bool willExhaling = true;
  // The count is at the end of a girl sit-up window; read by hukkin_02.
  bool finishedClapping = false;

  void mouseAppearNumSet();
  void birdAppearNumSet();
  void go_100();
  void go_200();
  void go_dogvision();
  void resetPosition();
  void play_afterexhaling_autoMode();

  CP_METHODS(hukkin, CP_METHOD(hukkin, mouseAppearNumSet), CP_METHOD(hukkin, birdAppearNumSet),
             CP_METHOD(hukkin, go_100), CP_METHOD(hukkin, go_200), CP_METHOD(hukkin, go_dogvision),
             CP_METHOD(hukkin, resetPosition), CP_METHOD(hukkin, play_afterexhaling_autoMode))

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  // What the rules read, sampled once at the start of the frame.
  struct Frame {
    std::int64_t c = 0;
    std::string_view state;
    float time = 0;
    float dt = 0;
    bool held = false;
  };

  void warnMissingReferences() const;
  void copyCounters();
  std::int64_t computeCount();
  void armMelt(const Frame& f);
  void elephantRule(const Frame& f);
  void birdRule(const Frame& f);
  void mouseRule(const Frame& f);
  void dwarfRule(const Frame& f);
  void girlRules(const Frame& f);
  void sealRule(const Frame& f);
  void bearRules(const Frame& f);
  void sheepAndFilm100Rule(const Frame& f);
  void dogVisionRule(const Frame& f);
  void startDogVision(const Frame& f);
  void lateVisitorsRule(const Frame& f);
  void autoModeRules(const Frame& f);
  void dogVisionLookRule(const Frame& f);
  void writeCount(std::int64_t c);

  void startAutomaticMode();
  void prepareAutomaticMode();

  // The components the rules reach on the scene's nodes; null when a node or component is
  // missing, so a rule then skips that part.
  engine::AnimationController* controllerOf(const engine::Ref<engine::Node>& node) const;
  void setMotionEnabled(bool enabled) const;  // the dog's hukkin_02 component
  void setMeltCountEnabled(bool enabled) const;
  hitsuji_addB_controller* sheepB();
  otter_controller* otterSlaps();
  otter_pull_score* otterPulls();
  dogVision_controller* dogVision();
  void zoomTo(engine::Vec3 position, engine::Vec3 scale, float duration, bool easeIn) const;

  // The seven counting hooks of the dog's controller, found once per controller: hooks live
  // as long as the controller that made them.
  struct Hooks {
    engine::AnimationController* of = nullptr;
    ::visibleCount* base = nullptr;
    visibleCount_ke1* ke1 = nullptr;
    visibleCount_ke2* ke2 = nullptr;
    ::visibleCount_auto* automatic = nullptr;
    girl_stay_counter* girl = nullptr;
    girl_stay_counter_ke1* girlKe1 = nullptr;
    girl_stay_counter_ke2* girlKe2 = nullptr;
  };
  Hooks hooks_;
  engine::Ref<hitsuji_addB_controller> sheepB_;
  engine::Ref<otter_controller> otterSlaps_;
  engine::Ref<otter_pull_score> otterPulls_;
  engine::Ref<dogVision_controller> dogVision_;
  // The motion rules on this node, which read finishedClapping through a pointer.
  engine::Ref<::hukkin_02> motion_;
};
