// The interface's per-frame cost. BM_EffectsFrame: a paused frame of a canvas whose widgets
// run every widget effect at once (fades, blinks, noise with its sound, shakes, punches,
// pulses, silhouette colours, the selection pulse), with allocations per steady frame.
// BM_ConditionsFrame: nodes whose IsActive is narrowed by several conditions and applied,
// the cost of conditional widgets per node and frame. BM_CastPortraits: the end screen's five
// portraits drawn by their puppets into a frame's draw list (/1: and rasterized at 1280x720),
// with allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/scenes/screens/PuppetPortrait.h"
#include "content/scenes/screens/VisitorPortraits.h"
#include "content/sound/GameSound.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sounds.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"
#include "game/ui/ActivateCanvasGroup.h"
#include "game/ui/ActivateIfFinishCountInRange.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/ActivateWithDelay.h"
#include "game/ui/ActivateWithExhibitionMode.h"
#include "game/ui/ActivateWithScore.h"
#include "game/ui/IsActive.h"
#include "game/ui/SelectionFeedback.h"
#include "game/ui/effects/PulsateScale.h"
#include "game/ui/effects/UIActiveToColor.h"
#include "game/ui/effects/UIBlinkGroup.h"
#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/UINoise.h"
#include "game/ui/effects/UINoiseIfActive.h"
#include "game/ui/effects/UINoiseSound.h"
#include "game/ui/effects/UIPunchIfActive.h"
#include "game/ui/effects/UIShake.h"
#include "game/ui/effects/UIShakeIfActive.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct InterfaceBench {
  InterfaceBench() {
    world.provide<engine::KeyValueStore>(&store);
    record<GameSession>("GameSession");
    record<Progress>("Progress");
    record<Settings>("Settings");
    setupGameSound(world);
    buildSoundsNode(world, scene, nullptr).ResetAll();
    events = &world.createNode("EventSystem", nullptr, &scene).addComponent<engine::ui::EventSystem>();
    engine::ui::RectTransform::require(canvas);
    canvas.addComponent<engine::ui::Canvas>();
    engine::Tweens::of(world).reserve(1024);
    world.time().timeScale = 0;  // paused: the effects run on unscaled time
  }
  template <class R>
  void record(const char* key) {
    engine::Node& node = world.createNode(key, nullptr, &scene);
    node.setActive(false);
    node.addComponent<R>().fileName = key;
    node.setActive(true);
  }
  engine::Node& widget(const std::string& name) {
    engine::Node& node = world.createNode(name, &canvas, &scene);
    engine::ui::RectTransform::require(node).sizeDelta = {120, 60};
    return node;
  }

  engine::MemoryKeyValueStore store;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Bench");
  engine::ui::EventSystem* events = nullptr;
  engine::Node& canvas = world.createNode("Canvas", nullptr, &scene);
};

void reportPerFrame(benchmark::State& state, std::int64_t widgets, std::uint64_t allocationsBefore) {
  // Counted before the counters below are made, which allocate.
  const auto allocations = static_cast<double>(bench::allocationCount() - allocationsBefore);
  state.counters["widgets"] = static_cast<double>(widgets);
  state.counters["per_widget"] = benchmark::Counter(static_cast<double>(widgets),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = allocations / static_cast<double>(state.iterations());
}

void BM_EffectsFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  InterfaceBench b;
  std::vector<engine::Ref<engine::Node>> noisy;
  for (int i = 0; i < count; ++i) {
    engine::Node& node = b.widget("Effects" + std::to_string(i));
    node.setActive(false);
    node.addComponent<engine::ui::Image>();
    node.addComponent<engine::ui::CanvasGroup>();
    node.addComponent<IsActive>();
    node.addComponent<UIBlinkGroup>().frequency = 0.5f + 0.1f * static_cast<float>(i % 5);
    node.addComponent<UIFadeInOnEnable>();
    node.addComponent<UINoise>();
    node.addComponent<UINoiseIfActive>();
    node.addComponent<UIShake>();
    node.addComponent<UIShakeIfActive>();
    node.addComponent<UIPunchIfActive>();
    node.addComponent<UIActiveToColor>();
    node.addComponent<SelectionFeedback>();
    engine::Node& pulse = b.world.createNode("Pulse", &node, &b.scene);
    engine::ui::RectTransform::require(pulse);
    pulse.addComponent<PulsateScale>();
    node.setActive(true);
    noisy.push_back(&node);
  }
  engine::Node& sound = b.world.createNode("NoiseSound", nullptr, &b.scene);
  sound.setActive(false);
  sound.addComponent<UINoiseSound>().noiseObjects = noisy;
  sound.setActive(true);
  b.events->setSelected(noisy.front().get());
  // Twenty seconds: past the first blinks, so punches, chimes and fades have all run.
  for (int i = 0; i < 1200; ++i) b.world.frame(kFrame);
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) b.world.frame(kFrame);
  reportPerFrame(state, count, before);
}
BENCHMARK(BM_EffectsFrame)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ConditionsFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  InterfaceBench b;
  for (int i = 0; i < count; ++i) {
    engine::Node& node = b.widget("Conditional" + std::to_string(i));
    node.setActive(false);
    node.addComponent<engine::ui::CanvasGroup>();
    node.addComponent<IsActive>();
    node.addComponent<ActivateIfFinishCountInRange>();
    node.addComponent<ActivateWithScore>().score = i % 3;
    node.addComponent<ActivateWithExhibitionMode>();
    node.addComponent<ActivateWithDelay>().delay = 0.5f;
    node.addComponent<ActivateCanvasGroup>();
    engine::Node& target = b.widget("Target" + std::to_string(i));
    node.addComponent<ActivateTargetObject>().targetObject = &target;
    node.setActive(true);
  }
  std::int64_t score = 0;
  auto frame = [&] {
    GameSession::currentScore(++score % 3);  // targets turn on and off
    b.world.frame(kFrame);
  };
  for (int i = 0; i < 600; ++i) frame();  // past the first seconds, when the records first settle
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) frame();
  reportPerFrame(state, count, before);
}
BENCHMARK(BM_ConditionsFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// With state.range(0) = 1 the list is also rasterized into a 1280x720 frame, as a drawn frame
// of the end screen pays for its portraits (the browser draws every frame this way).
void BM_CastPortraits(benchmark::State& state) {
  const bool rasterize = state.range(0) != 0;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Bench");
  std::vector<engine::ui::Image*> portraits;
  for (CharacterType c : {CharacterType::Mouse, CharacterType::Bird, CharacterType::Dwarf, CharacterType::Elephant})
    portraits.push_back(&screens::puppetPortrait(world, world.createNode("Portrait", nullptr, &scene), screens::visitorPortrait(c)));
  portraits.push_back(&screens::puppetPortrait(world, world.createNode("Buddha", nullptr, &scene), screens::buddhaPortrait()));
  engine::render::DrawList list;
  engine::render::Rasterizer rasterizer;
  engine::render::Framebuffer picture{1280, 720};
  auto frame = [&] {
    list.clear();
    float x = 185;
    for (engine::ui::Image* image : portraits) {
      image->shape(list, {x, 390, 150, 150}, {1, 1, 1, 1});
      x += 190;
    }
    if (rasterize) rasterizer.render(list, picture);
  };
  frame();  // the first drawing loads and measures the puppets
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) frame();
  reportPerFrame(state, static_cast<std::int64_t>(portraits.size()), before);
}
BENCHMARK(BM_CastPortraits)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
