/*
 * Turns the JSON text of a film script into a FilmScript, checking shape and ranges on the way,
 * and stops at the first mistake with an error that names the entry. ScriptBuilder walks the
 * document and fills the script, while Reader checks single values and whole tracks. The order of
 * the walk matters: the frame count bounds the keys of every track, the puppets' names must be
 * known before the cast refers to them, and the sound's length needs both frames and frame rate.
 */
#include "content/films/FilmScriptParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/core/StrictJsonReader.h"
#include "game/audio/synth/RecipeError.h"
#include "game/audio/synth/RecipeParser.h"

namespace {

using Json = nlohmann::json;

using engine::quote;

// Adds the film's own value checks to the strict reader. Each one either returns a usable value or
// leaves through fail, so callers go on without testing the result.
class Reader : public engine::StrictJsonReader<FilmScriptError> {
 public:
  using StrictJsonReader::StrictJsonReader;

  const Json& required(const Json& j, std::string_view key, const std::string& entry) const {
    // On a value that is not an object, find gives end() too, so it is reported as a missing key.
    // The returned reference points into j and is good only while the document lives.
    auto it = j.find(key);
    if (it == j.end()) fail(entry, "no " + quote(key));
    return *it;
  }
  double number(const Json& v, const std::string& entry, std::string_view what, double low, double high) const {
    if (!v.is_number()) fail(entry, quote(what) + " must be a number");
    const double value = v.get<double>();
    // NaN compares false with both bounds, so finiteness needs its own test.
    if (!std::isfinite(value) || value < low || value > high)
      fail(entry, quote(what) + " must lie between " + std::to_string(low) + " and " + std::to_string(high));
    return value;
  }
  std::int64_t integer(const Json& v, const std::string& entry, std::string_view what, double low, double high) const {
    const double value = number(v, entry, what, low, high);
    // Judged by value, not by spelling: 30.0 passes and 30.5 fails. The range was checked first,
    // so the cast below cannot overflow.
    if (value != std::floor(value)) fail(entry, quote(what) + " must be a whole number");
    return static_cast<std::int64_t>(value);
  }
  // "#RRGGBB" or "#RRGGBBAA" as four channels 0..1.
  std::array<float, 4> color(const Json& v, const std::string& entry) const {
    const auto c = hexColour(v);
    if (!c) fail(entry, "a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *c;
  }

  // [frame, v1, ..., vN, "Ease"?] keys, ascending in frame; colour tracks take one colour
  // text in place of the numbers.
  FilmTrack track(const Json& v, const std::string& entry, int values, bool colour, std::int64_t frames) const {
    // An empty list is refused, so a track that is written down has at least one key; a track left
    // out of the script stays without keys.
    if (!v.is_array() || v.empty()) fail(entry, "a track is a list of keys [frame, value..., ease]");
    FilmTrack out;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const Json& k = v[i];
      const std::string where = entry + "[" + std::to_string(i) + "]";
      // The length is settled before any element is indexed. A position key (two values) has 3
      // elements, or 4 with an ease; a colour key has 2 or 3, whatever the values argument says.
      const std::size_t given = colour ? 1 : static_cast<std::size_t>(values);
      if (!k.is_array() || (k.size() != 1 + given && k.size() != 2 + given))
        fail(where, "a key is [frame, " + std::string(colour ? "\"#RRGGBB\"" : std::to_string(values) + " numbers") +
                        ", optional ease]");
      FilmTrack::Key key;
      // Frames may be fractional, and the film's length itself is allowed although the last
      // picture is one frame earlier, so a movement can be aimed at the very end.
      key.frame = number(k[0], where, "frame", 0, static_cast<double>(frames));
      // Equal frames are refused as well: after a key at 12 the next must be above 12.
      if (!out.keys.empty() && key.frame <= out.keys.back().frame) fail(where, "keys must go forward in frames");
      if (colour) {
        key.values = color(k[1], where);
      } else {
        for (int n = 0; n < values; ++n)
          key.values[n] = static_cast<float>(number(k[1 + n], where, "value", -1e6, 1e6));
      }
      if (k.size() == 2 + given) ease(k.back(), where, key);
      out.keys.push_back(key);
    }
    return out;
  }

 private:
  // Hold is not one of the engine's eases but a flag of the key, so it is looked for before the
  // engine's names. Names must match exactly, including case.
  void ease(const Json& v, const std::string& where, FilmTrack::Key& key) const {
    const std::string name = text(v, where, "ease");
    if (name == "Hold") {
      key.hold = true;
      return;
    }
    for (int e = 0; e < engine::kEaseCount; ++e)
      if (name == engine::easeName(static_cast<engine::Ease>(e))) {
        key.ease = static_cast<engine::Ease>(e);
        return;
      }
    fail(where, "unknown ease " + quote(name) + " (Hold, Linear, InOutSine, OutBack, ...)");
  }
};

// Fills a script owned by the caller, which must outlive the builder. If a check fails, the script
// is left partly filled.
class ScriptBuilder {
 public:
  ScriptBuilder(const std::string& file, FilmScript& script) : in_(file), s_(script) {}

  void parse(std::string_view text) {
    const Json j = in_.parse(text);
    in_.object(j, "film", {"name", "size", "frameRate", "frames", "background", "camera", "puppets", "cast", "sound"});
    s_.name = in_.text(in_.required(j, "name", "film"), "film", "name");
    const Json& size = in_.required(j, "size", "film");
    if (!size.is_array() || size.size() != 2) in_.fail("size", "the picture's size is [width, height]");
    s_.width = static_cast<int>(in_.integer(size[0], "size", "width", 16, 1920));
    s_.height = static_cast<int>(in_.integer(size[1], "size", "height", 16, 1080));
    if (const Json* rate = in_.member(j, "frameRate"))
      s_.frameRate = static_cast<float>(in_.number(*rate, "frameRate", "frameRate", 1, 120));
    // Read before any track, because each track checks its key frames against this count.
    s_.frames = in_.integer(in_.required(j, "frames", "film"), "frames", "frames", 1, 100000);
    if (const Json* bg = in_.member(j, "background")) s_.background = in_.track(*bg, "background", 3, true, s_.frames);
    if (const Json* camera = in_.member(j, "camera")) readCamera(*camera);
    // The puppets come before the cast, since readActor looks each actor's puppet up among them.
    readPuppets(in_.required(j, "puppets", "film"));
    const Json& cast = in_.required(j, "cast", "film");
    if (!cast.is_array()) in_.fail("cast", "the cast is a list");
    for (std::size_t i = 0; i < cast.size(); ++i) readActor(cast[i], "cast[" + std::to_string(i) + "]");
    if (const Json* sound = in_.member(j, "sound")) readSound(*sound);
  }

 private:
  void readCamera(const Json& j) {
    in_.object(j, "camera", {"centre", "size"});
    if (const Json* c = in_.member(j, "centre")) s_.cameraCentre = in_.track(*c, "camera.centre", 2, false, s_.frames);
    if (const Json* c = in_.member(j, "size")) s_.cameraSize = in_.track(*c, "camera.size", 1, false, s_.frames);
    // Without a size track there is nothing to check here, and the film is drawn with the default
    // size filmFromScript passes.
    for (const auto& key : s_.cameraSize.keys)
      if (key.values[0] <= 0) in_.fail("camera.size", "the camera's size must be above 0");
  }

  void readPuppets(const Json& j) {
    if (!j.is_object() || j.empty()) in_.fail("puppets", "the puppets are an object of name: file");
    for (auto it = j.begin(); it != j.end(); ++it)
      s_.puppets.emplace_back(it.key(), in_.text(it.value(), "puppets." + it.key(), it.key()));
  }

  void readActor(const Json& j, const std::string& entry) {
    in_.object(j, entry, {"puppet", "look", "clip", "from", "to", "time", "position", "scale", "tint", "flipX", "loop"});
    // The reference stays valid because nothing else is added to the cast until this actor is
    // done.
    FilmScript::Actor& a = s_.cast.emplace_back();
    a.puppet = in_.text(in_.required(j, "puppet", entry), entry, "puppet");
    // Only the puppet's name can be checked here; whether it has the look and the clip is found
    // out in filmFromScript, which loads it.
    const bool listed = std::any_of(s_.puppets.begin(), s_.puppets.end(), [&](const auto& p) { return p.first == a.puppet; });
    if (!listed) in_.fail(entry, "no puppet " + quote(a.puppet) + " among the film's puppets");
    if (const Json* v = in_.member(j, "look")) a.look = in_.text(*v, entry, "look");
    a.clip = in_.text(in_.required(j, "clip", entry), entry, "clip");
    const double last = static_cast<double>(s_.frames);
    // Indexing a const JSON object with a missing key is undefined, so member is asked first.
    a.from = in_.member(j, "from") ? in_.integer(j["from"], entry, "from", 0, last) : 0;
    a.to = in_.member(j, "to") ? in_.integer(j["to"], entry, "to", 0, last) : s_.frames;
    // Compared after the defaults are in: in a film of 90 frames, "from": 90 alone gives to = 90
    // and is refused, as the actor would never be shown.
    if (a.to <= a.from) in_.fail(entry, "\"to\" must come after \"from\"");
    if (const Json* v = in_.member(j, "time")) a.time = in_.track(*v, entry + ".time", 1, false, s_.frames);
    if (const Json* v = in_.member(j, "position")) a.position = in_.track(*v, entry + ".position", 2, false, s_.frames);
    if (const Json* v = in_.member(j, "scale")) a.scale = in_.track(*v, entry + ".scale", 1, false, s_.frames);
    if (const Json* v = in_.member(j, "tint")) a.tint = in_.track(*v, entry + ".tint", 4, true, s_.frames);
    if (const Json* v = in_.member(j, "flipX")) {
      if (!v->is_boolean()) in_.fail(entry, "\"flipX\" must be true or false");
      a.flipX = v->get<bool>();
    }
    if (const Json* v = in_.member(j, "loop")) {
      if (!v->is_boolean()) in_.fail(entry, "\"loop\" must be true or false");
      a.loop = v->get<bool>();
    }
  }

  void readSound(const Json& j) {
    in_.object(j, "sound", {"peak", "seed", "layers"});
    if (const Json* v = in_.member(j, "peak")) s_.soundPeak = static_cast<float>(in_.number(*v, "sound", "peak", 0.05, 0.9));
    if (const Json* v = in_.member(j, "seed")) s_.soundSeed = static_cast<std::uint32_t>(in_.integer(*v, "sound", "seed", 1, 1 << 30));
    const Json& layers = in_.required(j, "layers", "sound");
    if (!layers.is_array() || layers.empty()) in_.fail("sound.layers", "the sound track is a list of layers");
    // In seconds: 300 frames at 30 a second make 10.
    const double length = static_cast<double>(s_.frames) / s_.frameRate;
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const std::string entry = "sound.layers[" + std::to_string(i) + "]";
      const Json& l = layers[i];
      in_.object(l, entry, {"at", "layer"});
      const double at = in_.member(l, "at") ? in_.number(l["at"], entry, "at", 0, length) : 0;
      try {
        synth::SynthLayer layer = synth::parseLayer(in_.text(in_.required(l, "layer", entry), entry, "layer"), entry,
                                                   static_cast<int>(i));
        // "at" shifts the layer by adding to the start its own text gives: at 4 with a start of
        // 0.5 begins at 4.5.
        layer.start += static_cast<float>(at);
        // Tested on the sum, since each part may be in range alone. In a film of 10 seconds, "at":
        // 10 passes the range above but is refused here.
        if (layer.start >= length) in_.fail(entry, "the layer starts after the film ends");
        s_.soundLayers.push_back(layer);
      } catch (const synth::RecipeError& e) {
        // A synthesizer error is passed on as a film script error, so the message also names the
        // script and the layer's entry.
        in_.fail(entry, e.what());
      }
    }
  }

  Reader in_;
  FilmScript& s_;
};

}  // namespace

FilmScript parseFilmScript(std::string_view text, const std::string& file) {
  FilmScript script;
  // The builder does not set the file; filmFromScript needs it for its own error messages.
  script.file = file;
  ScriptBuilder(file, script).parse(text);
  return script;
}
