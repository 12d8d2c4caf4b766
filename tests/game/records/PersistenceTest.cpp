/*
 * Drives records through a small world and checks when they load, when they save and what they
 * log. A typical test adds records, changes them through the static accessors, raises an
 * application event or calls Save, and then reads the store's write count and the hasChanged mark.
 * A save writes a marked record and takes the mark away; an unmarked one is skipped. The accessors
 * reach their record through a static pointer, so a record added later takes over from the one
 * before it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "RecordWorld.h"

using testing_records::RecordWorld;
using testing_records::withoutTime;

namespace {

struct Persistence : ::testing::Test {
  RecordWorld records;
  // Keeps the order of logging and cuts the time of day off, so that whole lines can be compared
  // whatever the clock says.
  std::vector<std::string> channelLines() const {
    std::vector<std::string> out;
    for (const auto& line : records.log.lines)
      if (line.channel == "Persistent Data") out.push_back(withoutTime(line.text));
    return out;
  }
};

}  // namespace

TEST_F(Persistence, FirstStartLoadsDefaultsAndWritesNothingUnchanged) {
  records.addAll();
  const std::vector<std::string> lines = channelLines();
  // Each of the four records logs one line before its load and one after it, in the order addAll
  // adds them: indexes 0 and 1 belong to GameSession, 4 and 5 to Settings.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "[ Persistent Data ] Loading GameSession with 'PrefsPersistentDataBackend'...");
  EXPECT_EQ(lines[4], "[ Persistent Data ] Loading Settings with 'PrefsPersistentDataBackend'...");
  EXPECT_EQ(lines[5],
            "[ Persistent Data ] Loaded Settings: '{\n  \"exhibitionMode\": false,\n  \"language\": \"\"\n}'...");
  EXPECT_EQ(lines[1],
            "[ Persistent Data ] Loaded GameSession: '{\n  \"characters\": [],\n  \"currentScore\": 0,\n"
            "  \"currentTime\": 0,\n  \"gameScene\": 0,\n  \"otterState\": 0,\n  \"NumFlowers\": 0,\n"
            "  \"TotalBuddhaAppearances\": 0,\n  \"TotalFlowerCount\": 0\n}'...");
  // These three moments would save a changed record. Nothing has changed since the load, so the
  // write count has to stay at 0.
  records.world.applicationFocus(false);
  records.world.applicationPause(true);
  records.world.applicationQuit();
  EXPECT_EQ(records.store.writes, 0);
  EXPECT_TRUE(records.log.warnings().empty());
}

TEST_F(Persistence, ChannelLinesCarryTheTimeInFront) {
  records.add<Settings>("Settings");
  ASSERT_FALSE(records.log.lines.empty());
  const std::string& line = records.log.lines[0].text;
  const std::string rest = withoutTime(line);
  EXPECT_EQ(rest.rfind("[ Persistent Data ] Loading Settings", 0), 0u) << line;
  // H:MM:SS or HH:MM:SS, then the separator.
  const std::string time = line.substr(0, line.size() - rest.size() - 5);
  // The 5 taken off above is the separator's length in bytes: a space, three bytes for the dash in
  // UTF-8, and a space. A time such as 9:05:03 has seven characters and takes the short shape.
  const std::string shape = time.size() == 7 ? "0:00:00" : "00:00:00";
  // Fatal, because the loop indexes shape by the length of time.
  ASSERT_EQ(time.size(), shape.size()) << line;
  for (std::size_t i = 0; i < time.size(); ++i)
    EXPECT_TRUE(shape[i] == ':' ? time[i] == ':' : std::isdigit(static_cast<unsigned char>(time[i])) != 0) << line;
  EXPECT_EQ(records.log.lines[0].level, engine::LogLevel::Info);
}

TEST_F(Persistence, SaveLogsTheBackendAndTheIndentedData) {
  records.add<Settings>("Settings");
  Settings::language("en");
  // Drops the lines of the load, so that only those of the save are compared.
  records.log.lines.clear();
  Settings::instance->Save();
  EXPECT_EQ(channelLines(), (std::vector<std::string>{"[ Persistent Data ] Save with PrefsPersistentDataBackend... "
                                                      "{\n  \"exhibitionMode\": false,\n  \"language\": \"en\"\n}"}));
  EXPECT_FALSE(Settings::instance->hasChanged);
  records.log.lines.clear();
  Settings::instance->Save();  // clean: nothing written, nothing logged
  EXPECT_TRUE(records.log.lines.empty());
  EXPECT_EQ(records.store.writes, 1);
}

TEST_F(Persistence, ChangedRecordIsWrittenAtEachSavingMomentOnly) {
  const struct {
    const char* moment;
    std::function<void(engine::World&)> happen;
    int writes;
  } cases[] = {
      {"focus lost", [](engine::World& w) { w.applicationFocus(false); }, 1},
      {"paused", [](engine::World& w) { w.applicationPause(true); }, 1},
      {"quit", [](engine::World& w) { w.applicationQuit(); }, 1},
      {"explicit save", [](engine::World&) { GameSession::instance->Save(); }, 1},
      {"focus gained", [](engine::World& w) { w.applicationFocus(true); }, 0},
      {"resumed", [](engine::World& w) { w.applicationPause(false); }, 0},
      {"frames", [](engine::World& w) { for (int i = 0; i < 10; ++i) w.frame(1 / 60.f); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    // A new world for each case keeps the writes and the mark of one moment out of the next.
    RecordWorld world;
    world.add<GameSession>("GameSession");
    GameSession::currentScore(12);
    c.happen(world.world);
    EXPECT_EQ(world.store.writes, c.writes);
    // A moment that writes also clears the mark; one that does not must leave it for a later save.
    EXPECT_EQ(GameSession::instance->hasChanged, c.writes == 0);
  }
}

TEST_F(Persistence, FocusLossAndPauseInTheSameMomentWriteOnce) {
  records.addAll();
  GameSession::currentScore(3);
  Settings::exhibitionMode(true);
  records.world.applicationFocus(false);
  records.world.applicationPause(true);
  EXPECT_EQ(records.store.writes, 2);  // one per changed record
  EXPECT_FALSE(records.store.has("Progress"));
}

TEST_F(Persistence, AReplacedRecordDoesNotWriteItsStaleDataAtQuit) {
  for (bool oldIsDestroyed : {true, false}) {
    SCOPED_TRACE(oldIsDestroyed ? "old record destroyed" : "old record still there");
    RecordWorld world;
    GameSession& old = world.add<GameSession>("GameSession");
    GameSession::currentScore(10);  // never saved
    world.add<GameSession>("GameSession");
    // Both records share one key. If the old one also wrote at quit, the count would be 2, and its
    // 10 could replace the 20. Destroying it must not clear the static pointer either, since that
    // already belongs to the new record and the next setter would throw.
    if (oldIsDestroyed) {
      world.world.destroy(old.node());
      world.world.frame(1 / 60.f);
    }
    GameSession::currentScore(20);
    world.world.applicationQuit();
    EXPECT_EQ(world.store.writes, 1);
    EXPECT_NE(world.store.get("GameSession").value().find("\"currentScore\":20"), std::string::npos);
  }
}

TEST_F(Persistence, ARequestedLoadHappensAtTheNextFrameAndKeepsTheMark) {
  GameSession& record = records.add<GameSession>("GameSession");
  // Marks the record and sets a member that the new text lacks. The load has to bring it back to
  // 0, which shows that the data is replaced and not merged.
  GameSession::NumFlowers(1);
  records.store.set("GameSession", "{\"currentScore\":77}");
  record.loadRequested = true;
  records.world.frame(1 / 60.f);
  EXPECT_EQ(GameSession::currentScore(), 77);
  EXPECT_EQ(GameSession::NumFlowers(), 0);
  EXPECT_FALSE(record.loadRequested);
  EXPECT_TRUE(record.hasChanged);
}

namespace {
// Reads the record in its own creation, as a component of the start-up scene would.
class EarlyReader : public engine::Component {
  CP_COMPONENT(EarlyReader)

 public:
  static constexpr int kFrameOrder = -100;
  explicit EarlyReader(std::int64_t& seen) : seen_(seen) {}
  // The accessor throws while no record exists, so the record has to be in place by now.
  void awake() override { seen_ = GameSession::currentScore(); }

 private:
  std::int64_t& seen_;
};
}  // namespace

TEST_F(Persistence, RecordsLoadBeforeTheOtherComponentsOfTheirScene) {
  records.store.set("GameSession", "{\"currentScore\":41}");
  // Tells the outcomes apart: -1 means awake did not run, 0 that the record still held its
  // defaults, 41 that it had loaded.
  std::int64_t seen = -1;
  // Creation has to wait until this function has built both nodes: when the reader is added there
  // is no record yet, and the record gets its fileName only after it is added.
  records.world.scenes().registerScene("Startup2", 0, [&](engine::World& w, engine::Scene& scene) {
    w.createNode("reader", nullptr, &scene).addComponent<EarlyReader>(seen);  // built first
    w.createNode("records", nullptr, &scene).addComponent<GameSession>().fileName = "GameSession";
  });
  records.world.scenes().loadScene("Startup2");
  EXPECT_EQ(seen, 41);
}

TEST(PersistenceWithoutStore, RecordIsCreatedAndSavingIsHarmless) {
  // Declared before the world, so that it is destroyed after it and can still take lines logged
  // during teardown.
  testing_store::LogCapture log;
  // Without a store, creation gives one warning, and the save at quit still clears the mark.
  engine::World world;
  auto& scene = world.scenes().createScene("Startup");
  world.createNode("records", nullptr, &scene).addComponent<Progress>();
  ASSERT_NE(Progress::instance, nullptr);
  EXPECT_EQ(log.warnings().size(), 1u);
  Progress::numOfFinish(1);
  world.applicationQuit();
  EXPECT_FALSE(Progress::instance->hasChanged);
}
