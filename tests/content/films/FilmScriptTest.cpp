#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "content/films/FilmFromScript.h"
#include "content/films/FilmLibrary.h"
#include "content/films/FilmScriptParser.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/WritePng.h"
#include "engine/ui/Screen.h"
#include "engine/video/FrameTarget.h"

namespace {

// The smallest script: one puppet in its rest pose for ten frames.
std::string script(const std::string& castExtra = "", const std::string& top = "") {
  return R"({"name": "tiny", "size": [32, 18], "frames": 10, )" + top +
         R"("puppets": {"mat": "art/stage_mat.puppet.json"},
             "cast": [{"puppet": "mat", "clip": "rest")" + castExtra + "}]}";
}

TEST(FilmTrack, EasesBetweenKeysAndHoldsOutside) {
  FilmTrack track;
  track.keys.push_back({10, {0, 100}, engine::Ease::Linear, false});
  track.keys.push_back({20, {10, 0}, engine::Ease::Linear, true});
  track.keys.push_back({30, {20, 50}, engine::Ease::Linear, false});
  struct Case {
    double frame;
    int value;
    float expected;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{10, 0, 0}, Case{15, 0, 5}, Case{15, 1, 50}, Case{25, 0, 10},
                        Case{29.9, 1, 0}, Case{30, 0, 20}, Case{400, 1, 50}})
    EXPECT_FLOAT_EQ(track.at(c.frame, c.value), c.expected) << "frame " << c.frame << " value " << c.value;
  EXPECT_FLOAT_EQ(FilmTrack{}.at(5, 0, 7), 7);
}

TEST(FilmScript, ReadsTracksAndSoundLayersAtTheirTime) {
  const FilmScript s = parseFilmScript(
      script(R"(, "position": [[0, 1, 2], [9, 3, 4, "OutBack"]], "loop": true)",
             R"("sound": {"layers": [{"at": 0.1, "layer": "tone freq=440 start=0.05 dur=0.1"}]}, )"),
      "tiny.film.json");
  EXPECT_EQ(s.width, 32);
  EXPECT_EQ(s.frames, 10);
  ASSERT_EQ(s.cast.size(), 1u);
  EXPECT_EQ(s.cast[0].to, 10);
  EXPECT_TRUE(s.cast[0].loop);
  EXPECT_EQ(s.cast[0].position.keys[0].ease, engine::Ease::Linear);
  ASSERT_EQ(s.soundLayers.size(), 1u);
  EXPECT_FLOAT_EQ(s.soundLayers[0].start, 0.15f);
}

TEST(FilmScript, RejectsWhatCannotBeFilmed) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"unknown key", script(R"(, "rotate": 3)"), "unknown key \"rotate\""},
      {"keys backward", script(R"(, "scale": [[5, 1], [5, 2]])"), "keys must go forward"},
      {"key past the end", script(R"(, "scale": [[11, 1]])"), "\"frame\" must lie between"},
      {"unknown ease", script(R"(, "scale": [[0, 1, "Wobbly"], [5, 2]])"), "unknown ease \"Wobbly\""},
      {"bad colour", script(R"(, "tint": [[0, "red"]])"), "a colour is"},
      {"shown backward", script(R"(, "from": 6, "to": 3)"), "\"to\" must come after"},
      {"puppet not listed", R"({"name": "x", "size": [32, 18], "frames": 4, "puppets": {"mat": "m"},
                               "cast": [{"puppet": "dog", "clip": "rest"}]})",
       "no puppet \"dog\""},
      {"bad sound layer", script("", R"("sound": {"layers": [{"layer": "tone wave=sine"}]}, )"), "a tone needs freq"},
      {"sound after the end", script("", R"("sound": {"layers": [{"at": 0.3, "layer": "tone freq=300 start=0.1"}]}, )"),
       "starts after the film ends"},
      {"not JSON", "{", "not valid JSON"},
      {"number past a double", script(R"(, "scale": [[0, 1e400]])"), "not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      parseFilmScript(c.text, "tiny.film.json");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const FilmScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
      EXPECT_EQ(e.file(), "tiny.film.json") << c.what;
    }
  }
}

TEST(FilmScript, AClipOrLookThePuppetLacksStopsTheFilm) {
  engine::PuppetLibrary puppets;
  for (const char* actor : {R"({"puppet": "mat", "clip": "dance"})", R"({"puppet": "mat", "clip": "rest", "look": "ke9"})"}) {
    const std::string text = R"({"name": "tiny", "size": [32, 18], "frames": 10,
                                 "puppets": {"mat": "art/stage_mat.puppet.json"}, "cast": [)" +
                             std::string(actor) + "]}";
    EXPECT_THROW(filmFromScript(parseFilmScript(text, "tiny.film.json"), puppets), FilmScriptError) << actor;
  }
}

// Mean brightness of a picture, to tell a drawn frame from an empty one.
double brightness(const engine::FrameTarget& t) {
  double sum = 0;
  for (int i = 0; i < t.width() * t.height(); ++i) sum += t.pixels()[i * 4 + 1];
  return sum / (t.width() * t.height());
}

void writeFrame(const engine::FrameTarget& t, const std::string& path) {
  engine::render::Framebuffer fb(t.width(), t.height());
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      const std::uint8_t* p = const_cast<engine::FrameTarget&>(t).pixel(x, y);
      fb.row(y)[x] = engine::render::pixel::premultiply(engine::render::Rgba8{p[0], p[1], p[2], p[3]});
    }
  engine::render::writePng(fb, path);
}

// Every film of the game loads, draws an opaque picture at its start, middle and end, and has
// a sound track as long as its picture. With CRUNCHPUP_FILM_FRAMES=DIR those frames (and the
// end film's score part) are written there as PNG for a look.
TEST(GameFilms, EachDrawsItsFramesAndCarriesItsSoundTrack) {
  engine::World world;
  const char* dump = std::getenv("CRUNCHPUP_FILM_FRAMES");
  for (const char* name : {"game_100_movie", "game_200_movie", "game_melt_movie", "game_last_movie"}) {
    auto film = FilmLibrary::of(world).load(std::string(name) + ".film.json");
    EXPECT_EQ(film->name, name);
    EXPECT_EQ(film->width, 1280);
    EXPECT_EQ(film->frameRate, 30);
    ASSERT_TRUE(film->soundTrack) << name;
    EXPECT_NEAR(film->soundTrack->length(), film->length(), 0.01) << name;
    engine::FrameTarget target;
    target.resize(film->width, film->height);
    std::vector<std::int64_t> frames{0, film->frameCount / 2, film->frameCount - 1};
    if (film->frameCount > 1013) frames.push_back(1013);
    for (std::int64_t f : frames) {
      film->draw(f, target);
      EXPECT_EQ(target.pixel(640, 360)[3], 255) << name << " frame " << f;
      EXPECT_GT(brightness(target), 10) << name << " frame " << f;
      if (dump) writeFrame(target, std::string(dump) + "/" + name + "_" + std::to_string(f) + ".png");
    }
  }
  EXPECT_EQ(FilmLibrary::of(world).load("game_100_movie.film.json").get(),
            FilmLibrary::of(world).load("game_100_movie.film.json").get());
}

// No second of a film's sound track is louder than its music at its fullest (the films' notes
// and chords sit at an RMS of 0.1 to 0.17): the melt film's long whine ran at 0.27 for three
// seconds, far over the play around it.
TEST(GameFilms, NoSecondOfASoundTrackIsLouderThanTheMusic) {
  engine::World world;
  for (const char* name : {"game_100_movie", "game_200_movie", "game_melt_movie", "game_last_movie"}) {
    SCOPED_TRACE(name);
    const auto film = FilmLibrary::of(world).load(std::string(name) + ".film.json");
    ASSERT_TRUE(film->soundTrack);
    const engine::AudioClip& track = *film->soundTrack;
    const std::int64_t second = std::int64_t(track.sampleRate()) * track.channels(), n = track.frameCount() * track.channels();
    const float* samples = track.data();
    double loudest = 0;
    for (std::int64_t from = 0; from + second <= n; from += second / 4) {
      double sum = 0;
      for (std::int64_t i = from; i < from + second; ++i) sum += double(samples[i]) * samples[i];
      loudest = std::max(loudest, std::sqrt(sum / double(second)));
    }
    EXPECT_LT(loudest, 0.2);
  }
}

// A small-memory device's texture limit halves a film's picture for each step; the view stays
// framed, so the middle of the picture is still drawn. A film made before the limit was set
// is made again at the new size.
TEST(GameFilms, TheTextureLimitHalvesThePictureForEachStep) {
  struct Case {
    int limit;
    int width, height;
  };
  engine::World world;
  for (const Case& c : {Case{1, 640, 360}, Case{0, 1280, 720}, Case{2, 320, 180}}) {
    SCOPED_TRACE(c.limit);
    engine::ui::screenOf(world).masterTextureLimit = c.limit;
    auto film = FilmLibrary::of(world).load("game_melt_movie.film.json");
    EXPECT_EQ(film->width, c.width);
    EXPECT_EQ(film->height, c.height);
    engine::FrameTarget target;
    target.resize(film->width, film->height);
    film->draw(film->frameCount / 2, target);
    EXPECT_EQ(target.pixel(c.width / 2, c.height / 2)[3], 255);
    EXPECT_GT(brightness(target), 10);
  }
}

}  // namespace
