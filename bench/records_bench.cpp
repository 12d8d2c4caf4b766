// Saving and loading one record through the backend the game uses, on the memory store and
// on the file store (which replaces its file durably at every write).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "alloc_counter.h"
#include "engine/store/FileKeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/records/GameSessionData.h"
#include "game/records/PrefsPersistentDataBackend.h"

namespace {

enum class StoreKind { Memory, File };

GameSessionData sampleSession() {
  GameSessionData data;
  data.characters = {CharacterType::Mouse, CharacterType::Bird, CharacterType::Elephant};
  data.currentScore = 157;
  data.currentTime = 83.25f;
  data.gameScene = GameScene::EndScore;
  data.TotalFlowerCount = 12;
  return data;
}

// A store of the given kind; a file store lives in a fresh folder removed afterwards.
class BenchStore {
 public:
  explicit BenchStore(StoreKind kind) {
    if (kind == StoreKind::Memory) {
      store_ = std::make_unique<engine::MemoryKeyValueStore>();
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "crunchpup-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir_ = pattern;
    store_ = std::make_unique<engine::FileKeyValueStore>(dir_);
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  engine::KeyValueStore* get() { return store_.get(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::KeyValueStore> store_;
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_SaveGameSession(benchmark::State& state, StoreKind kind) {
  BenchStore store(kind);
  PrefsPersistentDataBackend backend(store.get());
  GameSessionData data = sampleSession();
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    ++data.currentScore;  // a new text each time, as at a real save
    benchmark::DoNotOptimize(backend.Save("GameSession", data));
  }
  reportAllocations(state, before);
}

void BM_LoadGameSession(benchmark::State& state, StoreKind kind) {
  BenchStore store(kind);
  PrefsPersistentDataBackend backend(store.get());
  backend.Save("GameSession", sampleSession());
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    std::optional<GameSessionData> loaded = backend.Load<GameSessionData>("GameSession");
    benchmark::DoNotOptimize(loaded);
  }
  reportAllocations(state, before);
}

}  // namespace

BENCHMARK_CAPTURE(BM_SaveGameSession, memory, StoreKind::Memory);
BENCHMARK_CAPTURE(BM_SaveGameSession, file, StoreKind::File)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadGameSession, memory, StoreKind::Memory);
BENCHMARK_CAPTURE(BM_LoadGameSession, file, StoreKind::File);

BENCHMARK_MAIN();
