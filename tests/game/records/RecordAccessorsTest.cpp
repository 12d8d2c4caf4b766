/*
 * Checks what the static accessors read, write and mark. A value setter marks its record only when
 * the new value differs, while the character functions follow rules of their own.
 * ProgressAndSession combines the stored progress with the running session without a record of its
 * own. Tests on the fixture start with all four records loaded, and the setter table builds a new
 * world for each case. The accessors go through one static pointer for each record type, so they
 * throw std::logic_error while no record exists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordWorld.h"
#include "game/records/ProgressAndSession.h"

using testing_records::RecordWorld;

namespace {

struct RecordAccessors : ::testing::Test {
  RecordWorld records;
  void SetUp() override { records.addAll(); }
};

// Looks up the current record at the time of the call. That lets the setter table name this
// function at program start, before there is a record to ask.
template <class R>
bool changed() {
  return R::instance->hasChanged;
}

// Holds calls and not values, because the setters differ in type and can run only once a record
// exists.
struct SetterCase {
  const char* name;
  std::function<void()> writeDefault;  // writes the value a fresh record already holds
  std::function<void()> writeOther;
  std::function<bool()> marked;
};

// Each writeDefault has to repeat exactly what a fresh record holds, such as GameScene::Game or
// OtterState::Slap, or the first check of its case fails. If a record's default changes, its row
// here has to change too.
const SetterCase kSetterCases[] = {
    {"GameSession.currentScore", [] { GameSession::currentScore(0); }, [] { GameSession::currentScore(57); }, changed<GameSession>},
    {"GameSession.currentTime", [] { GameSession::currentTime(0); }, [] { GameSession::currentTime(0.5f); }, changed<GameSession>},
    {"GameSession.gameScene", [] { GameSession::gameScene(GameScene::Game); }, [] { GameSession::gameScene(GameScene::EndVideo); }, changed<GameSession>},
    {"GameSession.otterState", [] { GameSession::otterState(OtterState::Slap); }, [] { GameSession::otterState(OtterState::Pull); }, changed<GameSession>},
    {"GameSession.NumFlowers", [] { GameSession::NumFlowers(0); }, [] { GameSession::NumFlowers(3); }, changed<GameSession>},
    {"GameSession.TotalBuddhaAppearances", [] { GameSession::TotalBuddhaAppearances(0); }, [] { GameSession::TotalBuddhaAppearances(1); }, changed<GameSession>},
    {"GameSession.TotalFlowerCount", [] { GameSession::TotalFlowerCount(0); }, [] { GameSession::TotalFlowerCount(9); }, changed<GameSession>},
    {"Progress.hotokeFound", [] { Progress::hotokeFound(false); }, [] { Progress::hotokeFound(true); }, changed<Progress>},
    {"Progress.numOfFinish", [] { Progress::numOfFinish(0); }, [] { Progress::numOfFinish(2); }, changed<Progress>},
    {"Progress.totalScore", [] { Progress::totalScore(0); }, [] { Progress::totalScore(455); }, changed<Progress>},
    {"Progress.bestSessionScore", [] { Progress::bestSessionScore(0); }, [] { Progress::bestSessionScore(210); }, changed<Progress>},
    {"Progress.totalTime", [] { Progress::totalTime(0); }, [] { Progress::totalTime(612.5f); }, changed<Progress>},
    {"Progress.bestSessionTime", [] { Progress::bestSessionTime(0); }, [] { Progress::bestSessionTime(301.75f); }, changed<Progress>},
    {"Settings.exhibitionMode", [] { Settings::exhibitionMode(false); }, [] { Settings::exhibitionMode(true); }, changed<Settings>},
    {"Settings.language", [] { Settings::language(std::nullopt); }, [] { Settings::language("en"); }, changed<Settings>},
    // An empty text is not the absent one.
    {"Settings.language empty", [] { Settings::language(std::nullopt); }, [] { Settings::language(""); }, changed<Settings>},
};

}  // namespace

TEST(RecordChangeRule, SettersMarkOnlyWhenTheValueDiffers) {
  for (const SetterCase& c : kSetterCases) {
    SCOPED_TRACE(c.name);
    // Made anew in each pass, so that the default is really the stored value and no mark is left
    // from the case before.
    RecordWorld fresh;
    fresh.addAll();
    c.writeDefault();
    EXPECT_FALSE(c.marked()) << "writing the stored value marked the record";
    c.writeOther();
    EXPECT_TRUE(c.marked());
    // Repeats the value just written. For currentScore, 0 leaves the record unmarked, 57 marks it,
    // and the second 57 must keep the mark. A setter that assigned the result of its comparison
    // would clear it here and lose the pending save.
    c.writeOther();
    EXPECT_TRUE(c.marked()) << "writing an equal value cleared the mark";
  }
}

TEST_F(RecordAccessors, ReadsReturnWhatWasWritten) {
  GameSession::currentScore(57);
  GameSession::currentTime(83.25f);
  GameSession::gameScene(GameScene::EndUnlock);
  Progress::totalScore(455);
  Settings::language("ja");
  EXPECT_EQ(GameSession::currentScore(), 57);
  EXPECT_EQ(GameSession::currentTime(), 83.25f);
  EXPECT_EQ(GameSession::gameScene(), GameScene::EndUnlock);
  EXPECT_EQ(Progress::totalScore(), 455);
  EXPECT_EQ(Settings::language(), "ja");
}

TEST_F(RecordAccessors, ClearingCharactersDoesNotMarkButAddingDoes) {
  // Comes before AddCharacter, because a mark already set would hide whether clearing had set it.
  GameSession::ClearCharacters();
  EXPECT_FALSE(changed<GameSession>());
  GameSession::AddCharacter(CharacterType::Dwarf);
  EXPECT_TRUE(changed<GameSession>());
  EXPECT_TRUE(GameSession::HasCharacter(CharacterType::Dwarf));
  EXPECT_FALSE(GameSession::HasCharacter(CharacterType::Bird));
}

TEST_F(RecordAccessors, RemovingAnAbsentCharacterStillMarks) {
  // Unlike the value setters, this marks the record although the list stays as it was, so the next
  // saving moment writes it.
  GameSession::RemoveCharacter(CharacterType::Bird);
  EXPECT_TRUE(changed<GameSession>());
  EXPECT_TRUE(GameSession::characters().empty());
}

TEST_F(RecordAccessors, DuplicateCharactersAreKeptAndRemovedOneAtATime) {
  GameSession::AddCharacter(CharacterType::Mouse);
  GameSession::AddCharacter(CharacterType::Elephant);
  GameSession::AddCharacter(CharacterType::Mouse);
  EXPECT_EQ(GameSession::characters(),
            (std::vector<CharacterType>{CharacterType::Mouse, CharacterType::Elephant, CharacterType::Mouse}));
  // Takes out the first match only: [Mouse, Elephant, Mouse] becomes [Elephant, Mouse]. Removing
  // the last match would leave [Mouse, Elephant], and removing both would leave [Elephant].
  GameSession::RemoveCharacter(CharacterType::Mouse);
  EXPECT_EQ(GameSession::characters(), (std::vector<CharacterType>{CharacterType::Elephant, CharacterType::Mouse}));
}

TEST_F(RecordAccessors, BuddhaIsFoundFromTheThirdAppearance) {
  // The two sides of the limit: 2 is the last count that does not suffice and 3 the first that
  // does. The answer follows from the count alone, as the session stores no flag for it.
  GameSession::TotalBuddhaAppearances(2);
  EXPECT_FALSE(GameSession::hotokeFound());
  GameSession::TotalBuddhaAppearances(3);
  EXPECT_TRUE(GameSession::hotokeFound());
}

TEST_F(RecordAccessors, ProgressAndSessionCountsTheRunningSession) {
  const struct {
    GameScene scene;
    std::int32_t expected;
  } finishes[] = {{GameScene::Game, 4}, {GameScene::EndVideo, 5}, {GameScene::EndUnlock, 5}, {GameScene::Finished, 5}};
  // Four finished sessions are stored. While the running one is in GameScene::Game the answer
  // stays 4; in the later scenes listed it counts as finished too and gives 5, without a change to
  // the stored number.
  Progress::numOfFinish(4);
  for (const auto& c : finishes) {
    GameSession::gameScene(c.scene);
    EXPECT_EQ(ProgressAndSession::numOfFinish(), c.expected) << static_cast<int>(c.scene);
  }

  const struct {
    bool progressFound;
    std::int32_t appearances;
    // Either source is enough: three appearances in the session without the stored flag, or the
    // stored flag with no appearance in the session.
    bool expected;
  } buddha[] = {{false, 2, false}, {false, 3, true}, {true, 0, true}};
  for (const auto& c : buddha) {
    Progress::hotokeFound(c.progressFound);
    GameSession::TotalBuddhaAppearances(c.appearances);
    EXPECT_EQ(ProgressAndSession::hotokeFound(), c.expected) << c.progressFound << " " << c.appearances;
  }

  GameSession::currentTime(1.5f);
  Progress::totalTime(10);
  GameSession::currentScore(57);
  Progress::totalScore(455);
  // The sum is 10 + 1.5. These values have exact float forms, so plain equality is enough.
  EXPECT_EQ(ProgressAndSession::totalTime(), 11.5f);
  EXPECT_EQ(ProgressAndSession::totalScore(), 512);
}

TEST_F(RecordAccessors, ResetAllGivesDefaultsAndMarks) {
  GameSession::AddCharacter(CharacterType::Bird);
  GameSession::currentScore(57);
  GameSession::currentTime(83.25f);
  GameSession::gameScene(GameScene::Finished);
  // Clears the mark left by the setters, so that the mark seen after ResetAll can only come from
  // ResetAll. It is also the one write counted at the end.
  GameSession::instance->Save();
  ASSERT_FALSE(changed<GameSession>());
  GameSession::ResetAll();
  EXPECT_TRUE(changed<GameSession>());
  EXPECT_TRUE(GameSession::characters().empty());
  EXPECT_EQ(GameSession::currentScore(), 0);
  EXPECT_EQ(GameSession::currentTime(), 0);
  EXPECT_EQ(GameSession::gameScene(), GameScene::Game);
  // Resetting stores nothing by itself.
  EXPECT_EQ(records.store.writes, 1);
}

TEST(RecordLifetime, AccessorsNeedTheRecordAndForgetItWhenItIsDestroyed) {
  // Relies on earlier tests having destroyed their worlds, because the pointer is shared by the
  // whole program.
  EXPECT_THROW(GameSession::currentScore(), std::logic_error);
  RecordWorld records;
  auto& record = records.add<GameSession>("GameSession");
  EXPECT_EQ(GameSession::instance, &record);
  records.world.destroy(record.node());
  // The pointer is checked after a frame has followed the destroy call.
  records.world.frame(1 / 60.f);
  EXPECT_EQ(GameSession::instance, nullptr);
  // A setter throws as a getter does, so a value written without a record is not dropped silently.
  EXPECT_THROW(GameSession::currentScore(5), std::logic_error);
}
