#include "content/films/FilmFromScript.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/films/FilmScriptParser.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/PuppetFilm.h"
#include "game/audio/synth/RecipeError.h"
#include "game/audio/synth/RecipeRenderer.h"

namespace {

// A cast member as drawn: its puppet resolved and its clip and look checked once.
struct Performer {
  const FilmScript::Actor* actor;
  std::shared_ptr<const engine::Puppet> puppet;
};

engine::render::Color colorAt(const FilmTrack& track, double frame, engine::render::Color fallback) {
  return {track.at(frame, 0, fallback.r), track.at(frame, 1, fallback.g), track.at(frame, 2, fallback.b),
          track.at(frame, 3, fallback.a)};
}

// Film tracks are soft, toy-like music with little above 10 kHz: half the game's rate halves
// their making, which happens while the game scene loads; the mixer resamples them.
constexpr int kSoundTrackRate = synth::RecipeRenderer::kSampleRate / 2;

std::shared_ptr<const engine::AudioClip> soundTrack(const FilmScript& script) {
  if (script.soundLayers.empty()) return nullptr;
  // A recipe the length of the film: the synthesizer renders it like any one-shot, offset
  // removed, faded out at its end and scaled to its peak.
  synth::SoundRecipe recipe;
  recipe.file = script.file;
  recipe.length = static_cast<float>(static_cast<double>(script.frames) / script.frameRate);
  recipe.peak = script.soundPeak;
  recipe.seed = script.soundSeed;
  recipe.layers = script.soundLayers;
  try {
    return engine::AudioClip::create(script.name, 1, kSoundTrackRate,
                                     synth::RecipeRenderer::render(recipe, 0, kSoundTrackRate));
  } catch (const synth::RecipeError&) {
    throw FilmScriptError(script.file, "sound", "the sound track renders silence");
  }
}

}  // namespace

std::shared_ptr<engine::Film> filmFromScript(const FilmScript& script, engine::PuppetLibrary& puppets) {
  std::vector<Performer> cast;
  for (std::size_t i = 0; i < script.cast.size(); ++i) {
    const FilmScript::Actor& actor = script.cast[i];
    const std::string entry = "cast[" + std::to_string(i) + "]";
    std::string file;
    for (const auto& [name, path] : script.puppets)
      if (name == actor.puppet) file = path;
    auto puppet = puppets.load(std::string(CRUNCHPUP_CONTENT_DIR) + "/" + file);
    if (puppet->clipIndex(actor.clip) < 0)
      throw FilmScriptError(script.file, entry, "no clip \"" + actor.clip + "\" in " + file);
    if (puppet->lookIndex(actor.look) < 0)
      throw FilmScriptError(script.file, entry, "no look \"" + actor.look + "\" in " + file);
    cast.push_back({&actor, std::move(puppet)});
  }

  // The compose step keeps its own copy of the script, so the film outlives the parse.
  auto kept = std::make_shared<const FilmScript>(script);
  for (Performer& p : cast) p.actor = &kept->cast[static_cast<std::size_t>(p.actor - script.cast.data())];
  auto compose = [kept, cast = std::move(cast)](std::int64_t frame, engine::FilmStage& stage) {
    const FilmScript& s = *kept;
    const double f = static_cast<double>(frame);
    const engine::render::Color bg = colorAt(s.background, f, {0, 0, 0, 1});
    stage.background({bg.r, bg.g, bg.b, 1});
    stage.camera({s.cameraCentre.at(f, 0), s.cameraCentre.at(f, 1)}, s.cameraSize.at(f, 0, 5.4f));
    for (const Performer& p : cast) {
      const FilmScript::Actor& a = *p.actor;
      if (frame < a.from || frame >= a.to) continue;
      engine::FilmStage::Placement placement;
      placement.position = {a.position.at(f, 0), a.position.at(f, 1)};
      placement.scale = a.scale.at(f, 0, 1);
      placement.flipX = a.flipX;
      placement.tint = colorAt(a.tint, f, {1, 1, 1, 1});
      if (placement.tint.a <= 0) continue;
      float time = a.time.at(f, 0);
      if (a.loop) time -= std::floor(time);
      stage.place(p.puppet, a.look, a.clip, time, placement);
    }
  };
  auto film = engine::PuppetFilm::make(script.name, script.width, script.height, script.frames, std::move(compose),
                                       script.frameRate);
  film->soundTrack = soundTrack(script);
  return film;
}
