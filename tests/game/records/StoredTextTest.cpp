/*
 * Checks the text that records exchange with the store, in both directions. For writing, tests set
 * members through the accessors, save, and compare the stored text. For reading, they put text in
 * the store before adding the record, because the record loads as it is created. A member that is
 * missing or damaged reads as its default while the rest keep their values; damaged text is also
 * copied to a numbered key and reported in one warning. The last test covers the arithmetic that
 * keeps counts and their sums in range.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <functional>

#include "RecordWorld.h"
#include "game/records/CountArithmetic.h"
#include "game/records/ProgressAndSession.h"

using testing_records::RecordWorld;

namespace {

struct StoredText : ::testing::Test {
  RecordWorld records;
  // An absent key gives a text that no record writes, so a failed comparison shows plainly that
  // nothing was stored.
  std::string stored(const char* key) { return records.store.get(key).value_or("(nothing)"); }
};

}  // namespace

TEST_F(StoredText, RecordsAreWrittenCompactInDeclarationOrder) {
  records.addAll();
  GameSession::AddCharacter(CharacterType::Mouse);
  GameSession::AddCharacter(CharacterType::Elephant);
  GameSession::currentScore(57);
  GameSession::currentTime(83.25f);
  Progress::numOfFinish(2);
  Progress::bestSessionScore(210);
  Progress::totalScore(455);
  Progress::totalTime(612.5f);
  Progress::bestSessionTime(301.75f);
  Settings::language("en");
  // No member of this record is set above. The reset is what marks it, and without a mark the quit
  // would not write it.
  PlatformData::ResetAll();
  records.world.applicationQuit();
  // Enumerators are stored as numbers, here Mouse as 0 and Elephant as 3, so renumbering them
  // would change the meaning of texts already stored.
  EXPECT_EQ(stored("GameSession"),
            "{\"characters\":[0,3],\"currentScore\":57,\"currentTime\":83.25,\"gameScene\":0,\"otterState\":0,"
            "\"NumFlowers\":0,\"TotalBuddhaAppearances\":0,\"TotalFlowerCount\":0}");
  EXPECT_EQ(stored("Progress"),
            "{\"hotokeFound\":false,\"numOfFinish\":2,\"bestSessionScore\":210,\"totalScore\":455,\"totalTime\":612.5,"
            "\"bestSessionTime\":301.75}");
  EXPECT_EQ(stored("Settings"), "{\"exhibitionMode\":false,\"language\":\"en\"}");
  EXPECT_EQ(stored("PlatformData"), "{\"lastReviewDateTime\":\"\"}");
}

TEST_F(StoredText, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
  // Each text has just enough digits to read back as the same float: 0.1 needs one digit, a third
  // needs eight. 16777216 is 2^24, where floats stop holding every whole number, and the last
  // value is the largest finite float.
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.1f, "0.1"}, {83.25f, "83.25"}, {1.0f / 3.0f, "0.33333334"}, {0.0f, "0"},
               {16777216.0f, "16777216"}, {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"}};
  for (const auto& c : cases) {
    RecordWorld world;
    world.add<Progress>("Progress");
    Progress::totalTime(c.value);
    // Set by hand for the case of 0: it equals the default, so the setter leaves the record
    // unmarked and Save would write nothing.
    Progress::instance->hasChanged = true;
    Progress::instance->Save();
    const std::string text = world.store.get("Progress").value();
    // The comma belongs to the search. Without it, 0.1 would also be found at the start of a
    // longer form such as 0.10000000149.
    EXPECT_NE(text.find(std::string("\"totalTime\":") + c.text + ","), std::string::npos) << text;
    // A second record under the same key loads the text just saved and becomes the current
    // instance.
    world.add<Progress>("Progress");
    // Compares bits, because == takes 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(&Progress::instance->data.totalTime, &c.value, sizeof(float)), 0) << c.text;
  }
  // A negative zero is stored as zero: "-0" would read back as a different value.
  EXPECT_EQ(RecordJsonWriter::write(ProgressData{.totalTime = -0.0f}, RecordJsonWriter::Style::Compact),
            "{\"hotokeFound\":false,\"numOfFinish\":0,\"bestSessionScore\":0,\"totalScore\":0,\"totalTime\":0,"
            "\"bestSessionTime\":0}");
}

TEST_F(StoredText, ReadingIsByNameWithDefaultsForMissingMembers) {
  // Unknown members such as dogName and the nested extra are skipped without a warning. The name
  // gameState is read in place of gameScene, but with 2 and 3 stored under the two names the 3 of
  // gameScene counts. A scene number of 7 is kept as it is, and a whole number is accepted for a
  // time. 9007199254740993 is 2^53 + 1, which a double cannot hold, so a count must not pass
  // through one on its way in.
  const struct {
    const char* text;
    std::function<void()> check;
  } cases[] = {
      {"{\"currentScore\":57}",  // written before the other fields existed
       [] {
         EXPECT_EQ(GameSession::currentScore(), 57);
         EXPECT_EQ(GameSession::currentTime(), 0);
         EXPECT_EQ(GameSession::gameScene(), GameScene::Game);
         EXPECT_TRUE(GameSession::characters().empty());
       }},
      {"{\"TotalFlowerCount\":4,\"dogName\":\"Pochi\",\"extra\":{\"a\":[1,{}]},\"currentScore\":9}",
       [] {
         EXPECT_EQ(GameSession::TotalFlowerCount(), 4);
         EXPECT_EQ(GameSession::currentScore(), 9);
       }},
      {"{\"gameState\":2}", [] { EXPECT_EQ(GameSession::gameScene(), GameScene::EndScore); }},
      {"{\"gameState\":2,\"gameScene\":3}", [] { EXPECT_EQ(GameSession::gameScene(), GameScene::EndUnlock); }},
      {"{\"gameScene\":7}", [] { EXPECT_EQ(static_cast<int>(GameSession::gameScene()), 7); }},
      {"{\"characters\":[3,3,1],\"otterState\":1,\"currentTime\":12}",
       [] {
         EXPECT_EQ(GameSession::characters(),
                   (std::vector<CharacterType>{CharacterType::Elephant, CharacterType::Elephant, CharacterType::Bird}));
         EXPECT_EQ(GameSession::otterState(), OtterState::Pull);
         EXPECT_EQ(GameSession::currentTime(), 12.0f);
       }},
      {"{\"currentScore\":9007199254740993}", [] { EXPECT_EQ(GameSession::currentScore(), 9007199254740993); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RecordWorld world;
    world.store.set("GameSession", c.text);
    world.add<GameSession>("GameSession");
    c.check();
    // Filling in defaults or reading the other name is not a change, so a start with such a text
    // writes nothing by itself.
    EXPECT_FALSE(GameSession::instance->hasChanged);
    EXPECT_TRUE(world.log.warnings().empty());
  }
}

TEST_F(StoredText, AbsentAndEmptyLanguageBothReadAsNoneChosen) {
  // An unset language is written as empty text, so empty text has to read back as unset, just like
  // null or a missing member.
  const struct {
    const char* text;
    std::optional<std::string> expected;
  } cases[] = {{"{\"exhibitionMode\":true,\"language\":\"\"}", std::nullopt},
               {"{\"exhibitionMode\":true,\"language\":null}", std::nullopt},
               {"{\"exhibitionMode\":true}", std::nullopt},
               {"{\"exhibitionMode\":true,\"language\":\"ja\"}", "ja"},
               // Only the number past a double is mended, not the same text inside a string.
               {"{\"language\":\"1e400\",\"exhibitionMode\":true,\"unknown\":1e400}", "1e400"}};
  for (const auto& c : cases) {
    RecordWorld world;
    world.store.set("Settings", c.text);
    world.add<Settings>("Settings");
    EXPECT_EQ(Settings::language(), c.expected) << c.text;
    // True in every text and false by default, so a load that gave up the whole record would fail
    // here.
    EXPECT_TRUE(Settings::exhibitionMode());
  }
}

TEST_F(StoredText, DamagedTextIsKeptAsideAndOnlyItsDamagedMembersReadAsDefaults) {
  // Every case stores a good count and finish, so a case shows whether they survive.
  const struct {
    // The damaged members fail for different reasons. 1e300 fits a double but not a float, and
    // 1e400 not even a double. 4294967296 is 2^32, too large for a 32-bit count, and the twenty
    // nines pass 64 bits as well. The others have the wrong type or a fraction where a whole
    // number is needed.
    const char* damage;
    bool membersRead;  // false: the text is no JSON object at all
  } cases[] = {
      {"", false},
      {"not JSON", false},
      {"{\"currentScore\":57", false},
      {"[57]", false},
      {"57", false},
      {"{\"currentScore\":57,\"currentTime\":\"soon\"}", true},
      {"{\"currentScore\":57,\"currentTime\":1e300}", true},
      {"{\"currentScore\":57,\"currentTime\":1e400}", true},
      {"{\"currentTime\":-1e999,\"currentScore\":57,\"NumFlowers\":[1e400, 2e400]}", true},
      {"{\"currentScore\":57,\"NumFlowers\":4294967296}", true},
      {"{\"currentScore\":57,\"NumFlowers\":1.5}", true},
      {"{\"currentScore\":57,\"otterState\":true}", true},
      {"{\"currentScore\":57,\"characters\":3}", true},
      {"{\"currentScore\":57,\"characters\":[0,\"Bird\"]}", true},
      {"{\"currentScore\":57,\"TotalFlowerCount\":99999999999999999999}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    RecordWorld world;
    world.store.set("GameSession", c.damage);
    world.add<GameSession>("GameSession");
    EXPECT_EQ(GameSession::currentScore(), c.membersRead ? 57 : 0);
    EXPECT_EQ(GameSession::currentTime(), 0);
    EXPECT_EQ(GameSession::NumFlowers(), 0);
    EXPECT_EQ(GameSession::otterState(), OtterState::Slap);
    // In the case of [0,"Bird"] the good first entry goes too: one bad entry makes the whole list
    // read as empty.
    EXPECT_TRUE(GameSession::characters().empty());
    // One warning for each load, even where two members are damaged. Fatal, because the next check
    // reads the first entry.
    ASSERT_EQ(world.log.warnings().size(), 1u);
    EXPECT_NE(world.log.warnings()[0].find("kept as GameSession.corrupt-1"), std::string::npos)
        << world.log.warnings()[0];
    // The copy is the text exactly as found, not a mended or rewritten form.
    EXPECT_EQ(world.store.get("GameSession.corrupt-1"), c.damage);
    // The next save stores the repaired record and leaves the damaged text where it was kept.
    world.world.applicationQuit();
    EXPECT_EQ(world.store.get("GameSession.corrupt-1"), c.damage);
    // Loads once more. Had the quit not stored the repaired record, this load would meet the same
    // damage and the warnings would rise to 2. A damaged load therefore has to lead to a write
    // although no setter was called.
    world.add<GameSession>("GameSession");
    EXPECT_EQ(GameSession::currentScore(), c.membersRead ? 57 : 0);
    EXPECT_EQ(world.log.warnings().size(), 1u);
  }
}

TEST_F(StoredText, EachDamageIsKeptUnderAKeyOfItsOwn) {
  RecordWorld world;
  // Takes the first number, so the new damage has to move on to corrupt-2 and leave this text
  // alone.
  world.store.set("Progress.corrupt-1", "older damage");
  world.store.set("Progress", "{\"numOfFinish\":3,\"totalScore\":\"many\",\"bestSessionScore\":true}");
  world.add<Progress>("Progress");
  EXPECT_EQ(Progress::numOfFinish(), 3);
  EXPECT_EQ(world.store.get("Progress.corrupt-1"), "older damage");
  // The two are still equal here: loading only copies the damaged text, and the original stays
  // under its key until the next save.
  EXPECT_EQ(world.store.get("Progress.corrupt-2"), world.store.get("Progress"));
  ASSERT_EQ(world.log.warnings().size(), 1u);
  // The single warning names both damaged members.
  EXPECT_NE(world.log.warnings()[0].find("\"totalScore\""), std::string::npos) << world.log.warnings()[0];
  EXPECT_NE(world.log.warnings()[0].find("\"bestSessionScore\""), std::string::npos) << world.log.warnings()[0];
}

TEST_F(StoredText, CountsPastTheirRangeAreDamageAndSumsNeverWrap) {
  // Scores are held between -2^62 and 2^62, which is 4611686018427387904. In the first case 2^62 +
  // 10 stays at 2^62. In the third, the stored total is out of range and reads as 0, so 0 + 7
  // gives 7 with one warning. In the last, both records hold a value past the limit, one of them
  // by just 1.
  const struct {
    const char* progress;
    const char* session;
    std::int64_t total;  // ProgressAndSession::totalScore
    std::size_t damagedRecords;
  } cases[] = {
      {"{\"totalScore\":4611686018427387904,\"numOfFinish\":2147483647}", "{\"currentScore\":10,\"gameScene\":1}",
       4611686018427387904, 0},
      {"{\"totalScore\":-4611686018427387904}", "{\"currentScore\":-4611686018427387904}", -4611686018427387904, 0},
      {"{\"totalScore\":9223372036854775807}", "{\"currentScore\":7}", 7, 1},
      {"{\"bestSessionScore\":-9223372036854775808}", "{\"currentScore\":4611686018427387905}", 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    RecordWorld world;
    world.store.set("Progress", c.progress);
    world.store.set("GameSession", c.session);
    world.addAll();
    EXPECT_EQ(ProgressAndSession::totalScore(), c.total);
    // The first case stores the largest 32-bit count with a running session that adds one more; a
    // sum that wrapped would be negative.
    EXPECT_GE(ProgressAndSession::numOfFinish(), 0);
    EXPECT_EQ(world.log.warnings().size(), c.damagedRecords);
  }
  EXPECT_EQ(counts::add(INT64_MAX, INT64_MAX), counts::kMaxCount);
  EXPECT_EQ(counts::add(INT64_MIN, -1), -counts::kMaxCount);
  // The limit does not stick: one less than the maximum is an ordinary result.
  EXPECT_EQ(counts::add(counts::kMaxCount, -1), counts::kMaxCount - 1);
  EXPECT_EQ(counts::next(INT32_MAX), INT32_MAX);
  // The true sum, 6.8e38, is past the largest float. The result stops there and does not become
  // infinity.
  EXPECT_EQ(counts::addSeconds(3.4e38f, 3.4e38f), FLT_MAX);
}
