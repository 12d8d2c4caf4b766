/*
 * Checks how Sounds finds, shapes, plays and replaces the audio sources behind the sound events. A
 * test describes sources as SourceSpecs and calls reset(), which copies the template and builds
 * the map from event to source; then it calls the static Sounds functions and reads the source,
 * the log or the recorded trace. Lookups depend on that reset, and a failed one throws with the
 * event's name, which failureOf() turns into text. The calls reach whichever Sounds is the current
 * instance, so a later one takes over from an earlier one.
 */
#include <algorithm>
#include <set>

#include "SoundTestKit.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/AudioClipVariations.h"
#include "game/audio/RandomizePitch.h"
#include "game/audio/RandomizeVolume.h"
#include "game/audio/SoundEventComp.h"
#include "game/audio/StopAllSoundsOnEnable.h"

using namespace sound_test;

namespace {

// The message is copied out while the exception is still alive. A call that throws nothing yields
// "(no failure)", so the comparison fails with readable text; something not derived from
// std::exception passes through to the test framework.
std::string failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no failure)";
}

// Works on its own copy of the list and keeps the order of the rest: remove_if shifts the kept
// specs forward and erase cuts the tail. Only top-level specs are looked at, not their children.
std::vector<SourceSpec> everyEventBut(SoundEvent missing) {
  auto specs = everyEvent();
  specs.erase(std::remove_if(specs.begin(), specs.end(), [&](const SourceSpec& s) { return s.event == missing; }),
              specs.end());
  return specs;
}

// Building the map names each event left without a source once, and nothing else.
TEST(SoundRegistryBuild, LogsEachMissingEventOnceAndThatEventThenFailsByName) {
  struct Case {
    const char* name;
    std::vector<SourceSpec> specs;
    // The complete log expected after reset(), so a line logged twice or for another event fails
    // the case.
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"a source for every event", everyEvent(), {}},
      {"no source for ufo", everyEventBut(SoundEvent::ufo), {"No audio source found for ufo"}},
      {"ufo's node inactive",
       [] {
         // The spec stays in the list but inactive, which must count the same as having no source
         // at all.
         auto specs = everyEvent();
         for (auto& s : specs)
           if (s.event == SoundEvent::ufo) s.active = false;
         return specs;
       }(),
       {"No audio source found for ufo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundWorld w(c.specs);
    w.reset();
    EXPECT_EQ(w.log.lines, c.log);
    // With a source for each event there is no failure to look for, so the rest applies only to
    // the cases without ufo.
    if (c.log.empty()) continue;
    EXPECT_EQ(failureOf([] { Sounds::Play(SoundEvent::ufo); }), "Sound ufo not found");
    EXPECT_EQ(failureOf([] { Sounds::PlayOneShot(SoundEvent::ufo, 1); }), "Sound ufo not found");
    EXPECT_EQ(failureOf([] { Sounds::Stop(SoundEvent::ufo); }), "Sound ufo not found");
    EXPECT_EQ(failureOf([] { Sounds::Pause(SoundEvent::ufo); }), "Sound ufo not found");
    EXPECT_NO_THROW(Sounds::Play(SoundEvent::zoom_reverse)) << "the other events are unaffected";
  }
}

TEST(SoundRegistryBuild, ASourceActivatedAfterTheCopyWasMadeStaysUnregistered) {
  auto specs = everyEvent();
  for (auto& s : specs)
    if (s.event == SoundEvent::ufo) s.active = false;
  SoundWorld w(specs);
  w.reset();
  // After a single reset the copy is the only child of soundsNode. Activating ufo in it changes
  // nothing for the map, which was filled during the reset and is not updated afterwards.
  w.soundsNode.children().front()->findChild("ufo")->setActive(true);
  EXPECT_EQ(failureOf([] { Sounds::Get(SoundEvent::ufo); }), "Sound ufo not found");
}

TEST(SoundRegistryBuild, NothingIsFoundBeforeTheFirstReset) {
  SoundWorld w;
  EXPECT_EQ(failureOf([] { Sounds::Get(SoundEvent::bear); }), "Sound bear not found");
  // Unlike a lookup, StopAll must accept an empty registry.
  EXPECT_NO_THROW(Sounds::StopAll());
}

TEST(SoundRegistryBuild, AnUnknownNumberIsNamedByItsNumber) {
  SoundWorld w;
  w.reset();
  // The cast makes a value without a name, so the message falls back to the number itself.
  EXPECT_EQ(failureOf([] { Sounds::Get(static_cast<SoundEvent>(47)); }), "Sound 47 not found");
}

// Depth first, a node before its children, children in order: the last source seen wins.
TEST(SoundRegistryBuild, OfTwoSourcesForOneEventTheLaterInDepthFirstOrderPlays) {
  // Builds a setup that marks a source by its clip's name, which is how the winner is recognised
  // below.
  auto named = [](const char* label) { return [label](engine::AudioSource& s) { s.clip = clipNamed(label); }; };
  struct Case {
    const char* name;
    std::vector<SourceSpec> specs;
    const char* winner;
  };
  // The last row tells depth first from breadth first. Depth first visits a, nephew, uncle, so
  // uncle is registered last and wins; breadth first would visit a, uncle, nephew and give nephew.
  const Case cases[] = {
      {"siblings", {{SoundEvent::bear, true, named("first")}, {SoundEvent::bear, true, named("second")}}, "second"},
      {"child after its parent", {{SoundEvent::bear, true, named("parent"), {{SoundEvent::bear, true, named("child")}}}},
       "child"},
      {"sibling after a nephew",
       {{SoundEvent::zoom, true, named("a"), {{SoundEvent::bear, true, named("nephew")}}},
        {SoundEvent::bear, true, named("uncle")}},
       "uncle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundWorld w(c.specs);
    w.reset();
    EXPECT_EQ(w.source(SoundEvent::bear).clip->name(), c.winner);
  }
}

TEST(SoundRegistry, SourceNodesAreNamedAfterTheirEventWhenEnabled) {
  // The setup deliberately gives the node another name, to show that the event's name replaces it.
  SoundWorld w({{SoundEvent::mouse_voice, true, [](engine::AudioSource& s) { s.node().setName("renamed by data"); }}});
  w.reset();
  EXPECT_EQ(w.source(SoundEvent::mouse_voice).node().name(), "mouse_voice");
}

// Three takes, many cycles: each cycle of three plays every take once; the next begins fresh.
TEST(SoundRegistryVariations, EachCyclePlaysEveryTakeOnce) {
  SoundWorld w({{SoundEvent::girl_clap, true, [](engine::AudioSource& s) {
                   auto& v = s.node().addComponent<AudioClipVariations>();
                   v.clips = {clipNamed("a"), clipNamed("b"), clipNamed("c")};
                 }}});
  w.reset();
  // Gathers the distinct orders of the twelve cycles. A fixed order would leave a single entry; if
  // the six orders are equally likely, twelve equal cycles come up about once in 363 million runs.
  std::set<std::string> orders;
  for (int cycle = 0; cycle < 12; ++cycle) {
    std::string order;
    for (int play = 0; play < 3; ++play) {
      Sounds::PlayOneShot(SoundEvent::girl_clap, 1);
      // The play leaves the drawn take as the source's clip, so reading it afterwards tells which
      // one sounded. A cycle might read "bca", which sorts to "abc"; a repeated take would sort to
      // something like "aab".
      order += w.source(SoundEvent::girl_clap).clip->name();
    }
    std::string sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "abc") << "cycle " << cycle << " played " << order;
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u) << "the order is drawn, not fixed";
  const auto ops = w.takeSoundTrace();
  // Twelve cycles of three plays make 36 operations, one for each call.
  ASSERT_EQ(ops.size(), 36u);
  for (std::size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i]["op"], "oneShot");
}

TEST(SoundRegistryVariations, AFourthPlayStartsANewCycle) {
  SoundWorld w({{SoundEvent::girl_clap, true, [](engine::AudioSource& s) {
                   auto& v = s.node().addComponent<AudioClipVariations>();
                   v.clips = {clipNamed("a"), clipNamed("b"), clipNamed("c")};
                 }}});
  w.reset();
  // Taken from the registered source's node after the reset, because that copy's component is the
  // one the plays use up.
  auto& variations = *w.source(SoundEvent::girl_clap).node().getComponent<AudioClipVariations>();
  for (int play = 0; play < 3; ++play) Sounds::PlayOneShot(SoundEvent::girl_clap, 1);
  // The pool holds the takes still to come in this cycle. It is refilled by the next play and not
  // by the one that empties it, so the fourth play fills it with three and takes one, leaving two.
  EXPECT_TRUE(variations.pool.empty());
  Sounds::PlayOneShot(SoundEvent::girl_clap, 1);
  EXPECT_EQ(variations.pool.size(), 2u);
}

// One play's inputs and the bounds its results must stay within; equal bounds pin an exact value.
struct Shaping {
  const char* name;
  float volumeScale;
  std::optional<float> pitch;
  std::optional<std::pair<float, float>> pitchRange, volumeRange;
  float lowPitch, highPitch;    // the source's pitch after the play
  float lowVolume, highVolume;  // the one-shot's volume (the source's is 1)
  int draws;                    // random numbers the play uses up
};

// Given pitch beats RandomizePitch (nothing drawn for it); the random volume factor always
// multiplies the caller's scale.
TEST(SoundRegistryShaping, PitchAndVolumeOfAOneShot) {
  // Half scale with a factor between 0.8 and 1.2 gives 0.5 * 0.8 = 0.4 up to 0.5 * 1.2 = 0.6. A
  // range whose ends are equal, such as 0.5 to 0.5, has a fixed result but still uses up a draw.
  const Shaping cases[] = {
      {"plain", 1, std::nullopt, std::nullopt, std::nullopt, 1, 1, 1, 1, 0},
      {"given pitch, no range", 1, 1.5f, std::nullopt, std::nullopt, 1.5f, 1.5f, 1, 1, 0},
      {"random pitch", 1, std::nullopt, std::pair{0.8f, 0.9f}, std::nullopt, 0.8f, 0.9f, 1, 1, 1},
      {"given pitch beats the range", 1, 1.25f, std::pair{0.8f, 0.9f}, std::nullopt, 1.25f, 1.25f, 1, 1, 0},
      {"given pitch, random volume", 1, 1.25f, std::pair{0.8f, 0.9f}, std::pair{0.5f, 0.5f}, 1.25f, 1.25f, 0.5f,
       0.5f, 1},
      {"half scale times 0.8 to 1.2", 0.5f, std::nullopt, std::nullopt, std::pair{0.8f, 1.2f}, 1, 1, 0.4f, 0.6f, 1},
      {"both drawn", 0.5f, std::nullopt, std::pair{2.0f, 2.0f}, std::pair{0.8f, 1.2f}, 2, 2, 0.4f, 0.6f, 2},
  };
  for (const Shaping& c : cases) {
    SCOPED_TRACE(c.name);
    SoundWorld w({{SoundEvent::hukkin_in, true, [&](engine::AudioSource& s) {
                     if (c.pitchRange) s.node().addComponent<RandomizePitch>(c.pitchRange->first, c.pitchRange->second);
                     if (c.volumeRange)
                       s.node().addComponent<RandomizeVolume>(c.volumeRange->first, c.volumeRange->second);
                   }}});
    w.reset();
    std::set<float> volumes;
    for (int play = 0; play < 20; ++play) {
      // A copy of the generator taken before the play is advanced by the expected number of draws.
      // If the play used exactly that many, the copy and the world's generator give the same next
      // number. The copy is renewed on each pass, so the extra number taken by the comparison does
      // no harm.
      engine::Random before = w.world.random();
      Sounds::PlayOneShot(SoundEvent::hukkin_in, c.volumeScale, c.pitch);
      for (int i = 0; i < c.draws; ++i) before.nextU32();
      EXPECT_EQ(before.nextU32(), w.world.random().nextU32()) << "draws used up";
      const float pitch = w.source(SoundEvent::hukkin_in).pitch;
      EXPECT_GE(pitch, c.lowPitch);
      EXPECT_LE(pitch, c.highPitch);
      const auto trace = w.takeSoundTrace();
      ASSERT_EQ(trace.size(), 1u);
      const float volume = trace[0]["volume"].get<float>();
      // The volume is a product of floats and may land a rounding step outside its bounds, hence
      // the small margin; the pitch is not multiplied and is compared exactly.
      EXPECT_GE(volume, c.lowVolume - 1e-6f);
      EXPECT_LE(volume, c.highVolume + 1e-6f);
      EXPECT_FLOAT_EQ(trace[0]["pitch"].get<float>(), pitch) << "the one-shot plays at the source's new pitch";
      volumes.insert(volume);
    }
    // Only a range with some width can show that the factor is drawn anew for each play.
    if (c.lowVolume < c.highVolume) {
      EXPECT_GT(volumes.size(), 1u);
    }
  }
}

TEST(SoundRegistryShaping, AGivenPitchStaysOnTheSourceForItsLaterPlays) {
  SoundWorld w;
  w.reset();
  Sounds::PlayOneShot(SoundEvent::dog_add_0, 1, 1.5f);
  // With neither a given pitch nor a RandomizePitch, this play leaves the pitch alone, so the 1.5
  // of the call before is still there.
  Sounds::PlayOneShot(SoundEvent::dog_add_0, 1);
  EXPECT_FLOAT_EQ(w.source(SoundEvent::dog_add_0).pitch, 1.5f);
}

TEST(SoundRegistryShaping, ASourceWithoutAClipPlaysNothingAndSaysNothing) {
  SoundWorld w({{SoundEvent::bear, true, [](engine::AudioSource& s) {
                   s.clip = nullptr;
                   s.node().addComponent<RandomizePitch>(0.5f, 0.6f);
                 }}});
  w.reset();
  // The world has a source for bear alone, so the reset logged the other events; without clearing,
  // the check for an empty log at the end would fail.
  w.log.lines.clear();
  Sounds::PlayOneShot(SoundEvent::bear, 1);
  EXPECT_FALSE(w.source(SoundEvent::bear).isPlaying());
  EXPECT_FLOAT_EQ(w.source(SoundEvent::bear).pitch, 1) << "stops before drawing a pitch";
  EXPECT_TRUE(w.takeSoundTrace().empty());
  EXPECT_TRUE(w.log.lines.empty());
}

TEST(SoundRegistryPlayback, StopCutsOneShotsAndPausedLoopsContinue) {
  SoundWorld w;
  w.reset();
  Sounds::PlayOneShot(SoundEvent::bear, 1);
  // Two overlapping one-shots, so that the one Stop below has to end both.
  Sounds::PlayOneShot(SoundEvent::bear, 1);
  w.frames(1);
  EXPECT_TRUE(w.source(SoundEvent::bear).isPlaying());
  Sounds::Stop(SoundEvent::bear);
  EXPECT_FALSE(w.source(SoundEvent::bear).isPlaying());

  Sounds::Play(SoundEvent::ashika_loop);
  w.frames(3);
  // The position just before the pause; the frames run while paused must not move it on.
  const float position = w.source(SoundEvent::ashika_loop).time();
  Sounds::Pause(SoundEvent::ashika_loop);
  w.frames(3);
  EXPECT_FALSE(w.source(SoundEvent::ashika_loop).isPlaying());
  Sounds::Play(SoundEvent::ashika_loop);
  EXPECT_TRUE(w.source(SoundEvent::ashika_loop).isPlaying());
  EXPECT_FLOAT_EQ(w.source(SoundEvent::ashika_loop).time(), position) << "a paused loop continues where it was";
}

TEST(SoundRegistryPlayback, StopAllSilencesEverySourceAndLoopsStartAgain) {
  SoundWorld w;
  w.reset();
  Sounds::Play(SoundEvent::girl_loop);
  Sounds::Play(SoundEvent::melt);
  Sounds::PlayOneShot(SoundEvent::bear, 1);
  Sounds::StopAll();
  for (SoundEvent e : {SoundEvent::girl_loop, SoundEvent::melt, SoundEvent::bear}) {
    EXPECT_FALSE(w.source(e).isPlaying()) << soundEventName(e);
  }
  // Stopping must not cost the source its loop setting, which a run longer than the clip brings
  // out.
  Sounds::Play(SoundEvent::girl_loop);
  w.frames(30);
  EXPECT_TRUE(w.source(SoundEvent::girl_loop).isPlaying()) << "still looping after more than its clip's length";
}

TEST(SoundRegistryPlayback, EnablingAStopAllSoundsOnEnableNodeSilencesEverythingAndKeepsTheMap) {
  SoundWorld w;
  w.reset();
  engine::Node& screen = w.world.createNode("screen", nullptr, &w.scene);
  // Deactivated before the component is added, so that adding it does not already count as
  // enabling and the first setActive(true) is what triggers the stop.
  screen.setActive(false);
  screen.addComponent<StopAllSoundsOnEnable>();
  // The second pass shows that the stop happens on each enabling and not just the first.
  for (int enabling = 0; enabling < 2; ++enabling) {
    Sounds::Play(SoundEvent::turtle_loop);
    Sounds::PlayOneShot(SoundEvent::flower, 1);
    screen.setActive(true);
    EXPECT_FALSE(w.source(SoundEvent::turtle_loop).isPlaying());
    EXPECT_FALSE(w.source(SoundEvent::flower).isPlaying());
    screen.setActive(false);
  }
  Sounds::Play(SoundEvent::turtle_loop);
  EXPECT_TRUE(w.source(SoundEvent::turtle_loop).isPlaying());
}

// A reload starts from the template: loops that played are gone with the old copy, and what
// visitors changed on the sources is back to the template's values.
TEST(SoundRegistryReset, AFreshCopyIsSilentWithTheTemplatesSettings) {
  auto specs = everyEvent();
  // A volume other than the usual 1 shows that the new copy takes its value from the template and
  // not from a default.
  for (auto& s : specs)
    if (s.event == SoundEvent::ashika_loop) s.setup = [](engine::AudioSource& a) { a.volume = 0.7f; };
  SoundWorld w(specs);
  w.reset();
  engine::AudioSource& old = w.source(SoundEvent::ashika_loop);
  Sounds::Play(SoundEvent::ashika_loop);
  old.volume = 0;
  old.pitch = 2;
  old.node().localPosition = {3, 4, 0};
  w.frames(1);

  w.reset();
  engine::AudioSource& fresh = w.source(SoundEvent::ashika_loop);
  // The old copy lives until the end of the frame, so both sources exist here and different
  // addresses prove they are different objects.
  EXPECT_NE(&fresh, &old);
  EXPECT_FALSE(fresh.isPlaying());
  EXPECT_FLOAT_EQ(fresh.volume, 0.7f);
  EXPECT_FLOAT_EQ(fresh.pitch, 1);
  EXPECT_FLOAT_EQ(fresh.node().localPosition.x, 0);
  // Taken while the old source still exists; the reference turns empty once the source is removed,
  // whereas the plain reference old must not be used after the next frame.
  engine::Ref<engine::AudioSource> oldRef = &old;
  w.frames(1);
  EXPECT_FALSE(oldRef) << "the old copy is removed at the end of the frame";
  EXPECT_EQ(w.soundsNode.children().size(), 1u);
  EXPECT_EQ(engine::AudioSystem::of(w.world).voiceCount(), 0) << "nothing sounds any more";
  EXPECT_TRUE(w.log.lines.empty());
}

TEST(SoundRegistryReset, TheLatestSoundsIsTheRegistry) {
  SoundWorld w({{SoundEvent::bear}});
  w.reset();
  engine::Node& second = w.world.createNode("Sounds 2", nullptr, &w.scene);
  auto& other = second.addComponent<Sounds>();
  // Adding the component is enough to make it the current instance, before it has a template or a
  // map.
  EXPECT_EQ(Sounds::instance, &other);
  other.audioSourceManagerTemplate = templateOf({{SoundEvent::zoom}});
  other.ResetAll();
  EXPECT_NO_THROW(Sounds::Get(SoundEvent::zoom));
  // The first registry still has its bear, but lookups now go to the second, whose template holds
  // only zoom.
  EXPECT_ANY_THROW(Sounds::Get(SoundEvent::bear));
}

}  // namespace
