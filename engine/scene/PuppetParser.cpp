/*
 * Turns JSON text into a Puppet or a state map, replacing names with indices as it goes. Reader
 * checks types, ranges and keys, while PuppetBuilder fills the puppet in a fixed order: look
 * names, parts, look overrides, draw orders, poses, clips, states. That order matters because a
 * step looks up names that earlier steps registered. The first problem throws PuppetError, so a
 * caller gets a complete puppet or none. A state map inside a puppet file and one in its own file
 * go through the same parseStates.
 */
#include "engine/scene/PuppetParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/FiniteFloat.h"
#include "engine/scene/PathText.h"
#include "engine/scene/PuppetError.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using render::Color;
using render::Point;

std::string quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// parseShape tries these keys and treats whatever its named branches do not match as a stroke. A
// new shape key therefore needs a branch there, and a place in the key lists of parsePart and
// parseLook.
constexpr std::string_view kShapeKeys[] = {"polygon", "path", "ellipse", "roundedRect", "stroke"};

// Strict reading of one file's JSON: every problem names the file and the entry it is in.
class Reader {
 public:
  // Keeps a reference to the file name, so the caller's string must outlive the reader.
  explicit Reader(const std::string& file) : file_(file) {}

  // Because this never returns, callers can use a pointer or index straight after the check that
  // guards it.
  [[noreturn]] void fail(const std::string& entry, const std::string& problem) const {
    throw PuppetError(file_, entry, problem);
  }

  Json parse(std::string_view text) const {
    try {
      return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
      // Not only syntax: a number too large for a double (1e400) is an out_of_range error.
      fail("file", std::string("not valid JSON: ") + e.what());
    }
  }

  // Unknown keys are errors: a misspelt "rotate" would otherwise silently leave a part still.
  void object(const Json& j, const std::string& entry, std::initializer_list<std::string_view> keys) const {
    if (!j.is_object()) fail(entry, "expected a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find(keys.begin(), keys.end(), std::string_view(it.key())) == keys.end())
        fail(entry, "unknown key " + quote(it.key()));
  }

  // Null means the key is absent. A JSON null in the file is a present value, so it goes on to the
  // type checks and is rejected there instead of selecting a default. The pointer refers into `j`
  // and lasts no longer than the document.
  const Json* member(const Json& j, std::string_view key) const {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
  }

  std::string text(const Json& v, const std::string& entry, std::string_view what) const {
    // The type is tested first because get_ref on a non-string would throw the JSON library's own
    // exception, which names neither the file nor the entry.
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) fail(entry, quote(what) + " must be a non-empty string");
    return v.get<std::string>();
  }

  float number(const Json& v, const std::string& entry, std::string_view what) const {
    if (!v.is_number()) fail(entry, quote(what) + " must be a number");
    // A value such as 1e39 fits a double but not a float, so the narrowing goes through
    // finiteFloat and an empty result is an error.
    const std::optional<float> value = finiteFloat(v.get<double>());
    if (!value) fail(entry, quote(what) + " is out of range");
    return *value;
  }
  // The fallback stands in for a missing key only; a present value of the wrong type still fails.
  // The keyed flag and point readers follow the same rule.
  float number(const Json& j, std::string_view key, const std::string& entry, float fallback) const {
    const Json* v = member(j, key);
    return v ? number(*v, entry, key) : fallback;
  }

  bool flag(const Json& j, std::string_view key, const std::string& entry, bool fallback) const {
    const Json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(entry, quote(key) + " must be true or false");
    return v->get<bool>();
  }

  Point point(const Json& v, const std::string& entry, std::string_view what) const {
    if (!v.is_array() || v.size() != 2) fail(entry, quote(what) + " must be [x, y]");
    return {number(v[0], entry, what), number(v[1], entry, what)};
  }
  Point point(const Json& j, std::string_view key, const std::string& entry, Point fallback) const {
    const Json* v = member(j, key);
    return v ? point(*v, entry, key) : fallback;
  }

  // `least` is the smallest count that makes a usable shape: 3 points for a polygon, 2 for a
  // stroke.
  std::vector<Point> points(const Json& v, const std::string& entry, std::string_view what, std::size_t least) const {
    if (!v.is_array() || v.size() < least)
      fail(entry, quote(what) + " must be an array of at least " + std::to_string(least) + " points [x, y]");
    std::vector<Point> out;
    for (const Json& p : v) out.push_back(point(p, entry, what));
    return out;
  }

  // "#RRGGBB" or "#RRGGBBAA".
  Color color(const Json& v, const std::string& entry, std::string_view what) const {
    const std::string s = v.is_string() ? v.get<std::string>() : std::string();
    // The digits are checked before std::stoi sees them, since it would accept a sign or leading
    // space and throw its own exception on other text. The cast is needed because std::isxdigit is
    // undefined for negative char values.
    const bool shaped = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!shaped) fail(entry, quote(what) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // For "#FF8000", the pairs at 1, 3 and 5 give 255, 128 and 0, so the colour is (1, 0.502, 0)
    // with alpha 1.
    const auto byte = [&](std::size_t at) { return float(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  }

 private:
  const std::string& file_;
};

}  // namespace

// Fills a Puppet from its file; the Puppet's friend, so the loaded puppet stays immutable.
class PuppetBuilder {
 public:
  PuppetBuilder(const std::string& source, Puppet& puppet) : in_(source), puppet_(puppet) {}

  void parse(std::string_view text) {
    const Json root = in_.parse(text);
    in_.object(root, "puppet", {"parts", "looks", "poses", "clips", "states"});
    // Look names come before the parts because a part may list the looks it belongs to, and
    // because parsePart adds an entry to every look that exists at that moment.
    declareLooks(in_.member(root, "looks"));
    const Json* parts = in_.member(root, "parts");
    if (!parts || !parts->is_array() || parts->empty()) in_.fail("puppet", "\"parts\" must be a non-empty array");
    for (std::size_t i = 0; i < parts->size(); ++i) parsePart((*parts)[i], i);
    // Overrides refer to parts by name and edit the entries parsePart made, so all the parts must
    // be in place. declareLooks has already made sure that "looks" is an object.
    if (const Json* looks = in_.member(root, "looks"))
      for (auto it = looks->begin(); it != looks->end(); ++it) parseLook(it.key(), it.value());
    // Has to follow the overrides, since they can change a part's z.
    orderLooks();
    const Json* poses = in_.member(root, "poses");
    if (poses) {
      if (!poses->is_object()) in_.fail("puppet", "\"poses\" must be an object of poses by name");
      // The first pass creates all the poses and the second fills them, so the reference parsePose
      // holds into poses_ cannot be invalidated by a growing vector.
      for (auto it = poses->begin(); it != poses->end(); ++it) declarePose(it.key());
      for (auto it = poses->begin(); it != poses->end(); ++it) parsePose(it.key(), it.value());
    }
    if (const Json* clips = in_.member(root, "clips")) {
      if (!clips->is_object()) in_.fail("puppet", "\"clips\" must be an object of clips by name");
      for (auto it = clips->begin(); it != clips->end(); ++it) parseClip(it.key(), it.value());
    }
    // Comes last because a state names a clip and possibly a look, both of which must already have
    // indices.
    if (const Json* states = in_.member(root, "states")) puppet_.states_ = parseStates(*states, in_, puppet_);
  }

  // Static, with the reader passed in, so that it also serves a finished puppet that can no longer
  // be changed. A state is either a string naming its clip or an object with a "clip" and an
  // optional "look".
  static PuppetStateMap parseStates(const Json& states, const Reader& in, const Puppet& puppet) {
    if (!states.is_object()) in.fail("states", "expected an object of states by name");
    PuppetStateMap map;
    for (auto it = states.begin(); it != states.end(); ++it) {
      const std::string entry = "state " + quote(it.key());
      const Json& v = it.value();
      PuppetStateMap::Entry mapped;
      std::string clip;
      if (v.is_string()) {
        clip = in.text(v, entry, "clip");
      } else {
        in.object(v, entry, {"clip", "look"});
        const Json* c = in.member(v, "clip");
        if (!c) in.fail(entry, "missing \"clip\"");
        clip = in.text(*c, entry, "clip");
        if (puppet.clipIndex(clip) < 0) in.fail(entry, "no clip " + quote(clip) + " in " + puppet.source());
        if (const Json* look = in.member(v, "look")) {
          const std::string name = in.text(*look, entry, "look");
          // Without a "look" key, mapped.look keeps the default that Entry gives it.
          mapped.look = puppet.lookIndex(name);
          if (mapped.look < 0) in.fail(entry, "no look " + quote(name) + " in " + puppet.source());
        }
      }
      mapped.clip = puppet.clipIndex(clip);
      if (mapped.clip < 0) in.fail(entry, "no clip " + quote(clip) + " in " + puppet.source());
      map.add(it.key(), mapped);  // JSON object keys are unique
    }
    return map;
  }

 private:
  void declareLooks(const Json* looks) {
    // The base look is added first and so has index 0, whether or not the file has any looks. The
    // others follow in the order of their names, not of the file, because this JSON type keeps
    // object members sorted by key.
    addLook(std::string(Puppet::kBaseLook), "looks");
    if (!looks) return;
    if (!looks->is_object()) in_.fail("looks", "expected an object of looks by name");
    for (auto it = looks->begin(); it != looks->end(); ++it) {
      if (it.key() == Puppet::kBaseLook) in_.fail("look \"base\"", "the base look is the parts as they stand");
      addLook(it.key(), "look " + quote(it.key()));
    }
  }
  void addLook(const std::string& name, const std::string& entry) {
    if (name.empty()) in_.fail(entry, "a look needs a name");
    // The index is the size before the push, so the name and the position agree. The look starts
    // without parts; parsePart appends them and orderLooks fills the draw order.
    puppet_.lookIndex_.add(name, static_cast<int>(puppet_.looks_.size()));
    puppet_.looks_.push_back({name, {}, {}});
  }

  void parsePart(const Json& j, std::size_t index) {
    // Errors refer to the part by position until its name is known, and by name from then on. That
    // is also why the check for unknown keys waits until the name has been read.
    std::string entry = "parts[" + std::to_string(index) + "]";
    if (!j.is_object()) in_.fail(entry, "expected a JSON object");
    Puppet::Part part;
    const Json* name = in_.member(j, "name");
    if (!name) in_.fail(entry, "missing \"name\"");
    part.name = in_.text(*name, entry, "name");
    entry = "part " + quote(part.name);
    in_.object(j, entry, {"name", "parent", "pivot", "z", "color", "gradient", "looks", "polygon", "path", "ellipse",
                          "roundedRect", "stroke"});
    if (const Json* parent = in_.member(j, "parent")) {
      const std::string parentName = in_.text(*parent, entry, "parent");
      // The part's own name is not registered yet, so a part naming itself or a later part as
      // parent is refused. This rules out cycles and keeps a parent's index below its child's,
      // which PuppetInstance::draw relies on.
      part.parent = puppet_.partIndex(parentName);
      if (part.parent < 0)
        in_.fail(entry, "unknown parent part " + quote(parentName) + " (a parent is declared before its children)");
    }
    part.pivot = in_.point(j, "pivot", entry, {});
    const int partIndex = static_cast<int>(puppet_.parts_.size());
    // add reports a name that is already taken. The index must be the position the push on the
    // next line fills.
    if (!puppet_.partIndex_.add(part.name, partIndex)) in_.fail(entry, "declared twice");
    puppet_.parts_.push_back(part);

    Puppet::Appearance appearance;
    appearance.shape = parseShape(j, entry, true);
    appearance.fill = parseFill(j, entry, true);
    appearance.z = in_.number(j, "z", entry, 0);
    // A part without "looks" is in every look. With "looks": ["winter"] it is in that one alone,
    // and not in the base look unless "base" is listed as well.
    std::vector<bool> inLook(puppet_.looks_.size(), true);
    if (const Json* looks = in_.member(j, "looks")) {
      if (!looks->is_array() || looks->empty()) in_.fail(entry, "\"looks\" must be a non-empty array of look names");
      std::fill(inLook.begin(), inLook.end(), false);
      for (const Json& look : *looks) {
        const std::string lookName = in_.text(look, entry, "looks");
        const int l = puppet_.lookIndex(lookName);
        if (l < 0) in_.fail(entry, "no look " + quote(lookName));
        inLook[std::size_t(l)] = true;
      }
    }
    // A look gets an entry even for a part it leaves out, with shape -1, so that parts[i] of any
    // look belongs to part i. The entries are copies, so a later override in one look does not
    // reach the others.
    for (std::size_t l = 0; l < puppet_.looks_.size(); ++l) {
      Puppet::Appearance shown = appearance;
      if (!inLook[l]) shown.shape = -1;
      puppet_.looks_[l].parts.push_back(shown);
    }
  }

  // The part's one shape, added to the puppet's shapes; -1 when there is none and none is needed.
  int parseShape(const Json& j, const std::string& entry, bool required) {
    // Points into kShapeKeys, so it stays valid after the loop; being set already means that a
    // second shape key was found.
    const std::string_view* found = nullptr;
    for (const std::string_view& key : kShapeKeys)
      if (in_.member(j, key)) {
        if (found) in_.fail(entry, "one shape per part: both " + quote(*found) + " and " + quote(key));
        found = &key;
      }
    if (!found) {
      if (required) in_.fail(entry, "no shape (polygon, path, ellipse, roundedRect or stroke)");
      return -1;
    }
    const Json& v = *in_.member(j, *found);
    PuppetShape shape;
    // A polygon becomes a closed path. Neither this branch nor the \"path\" one sets the kind, so
    // both keep the default of PuppetShape.
    if (*found == "polygon") {
      const std::vector<Point> points = in_.points(v, entry, "polygon", 3);
      shape.path.moveTo(points[0]);
      for (std::size_t i = 1; i < points.size(); ++i) shape.path.lineTo(points[i]);
      shape.path.close();
    } else if (*found == "path") {
      std::string problem;
      if (!parsePathText(in_.text(v, entry, "path"), shape.path, problem)) in_.fail(entry, "\"path\": " + problem);
    } else if (*found == "ellipse") {
      in_.object(v, entry, {"centre", "radius"});
      shape.kind = PuppetShape::Kind::Ellipse;
      shape.centre = in_.point(v, "centre", entry, {});
      const Json* radius = in_.member(v, "radius");
      if (!radius) in_.fail(entry, "an ellipse needs a \"radius\" (r or [rx, ry])");
      // A single number serves both axes: a radius of 2 is read as (2, 2).
      const Point r = radius->is_array() ? in_.point(*radius, entry, "radius")
                                         : Point{in_.number(*radius, entry, "radius"), in_.number(*radius, entry, "radius")};
      if (r.x <= 0 || r.y <= 0) in_.fail(entry, "an ellipse's radii are above 0");
      shape.radiusX = r.x;
      shape.radiusY = r.y;
    } else if (*found == "roundedRect") {
      in_.object(v, entry, {"rect", "radius"});
      shape.kind = PuppetShape::Kind::RoundedRect;
      const Json* rect = in_.member(v, "rect");
      if (!rect || !rect->is_array() || rect->size() != 4) in_.fail(entry, "\"rect\" must be [x, y, width, height]");
      shape.rect = {in_.number((*rect)[0], entry, "rect"), in_.number((*rect)[1], entry, "rect"),
                    in_.number((*rect)[2], entry, "rect"), in_.number((*rect)[3], entry, "rect")};
      if (shape.rect.width <= 0 || shape.rect.height <= 0) in_.fail(entry, "a rectangle's sides are above 0");
      // A negative corner radius is taken as 0, giving square corners, whereas a side of zero or
      // less is an error.
      shape.cornerRadius = std::max(0.0f, in_.number(v, "radius", entry, 0));
    } else {
      in_.object(v, entry, {"points", "width", "closed"});
      shape.kind = PuppetShape::Kind::Stroke;
      const Json* points = in_.member(v, "points");
      if (!points) in_.fail(entry, "a stroke needs \"points\"");
      shape.points = in_.points(*points, entry, "points", 2);
      // A missing width reads as 0 and so fails the next check, which makes the key mandatory
      // without a separate test.
      shape.width = in_.number(v, "width", entry, 0);
      if (shape.width <= 0) in_.fail(entry, "a stroke needs a \"width\" above 0");
      shape.closed = in_.flag(v, "closed", entry, false);
    }
    puppet_.shapes_.push_back(std::move(shape));
    // The shape was just appended, so its index is the last one. Shapes are not compared, so two
    // equal ones in a file take two entries.
    return static_cast<int>(puppet_.shapes_.size()) - 1;
  }

  PuppetFill parseFill(const Json& j, const std::string& entry, bool required) {
    const Json* color = in_.member(j, "color");
    const Json* gradient = in_.member(j, "gradient");
    if (color && gradient) in_.fail(entry, "either \"color\" or \"gradient\", not both");
    if (color) return PuppetFill::solid(in_.color(*color, entry, "color"));
    if (!gradient) {
      if (required) in_.fail(entry, "no \"color\" or \"gradient\"");
      return {};
    }
    const std::string where = entry + ": gradient";
    in_.object(*gradient, where, {"from", "to", "start", "end"});
    PuppetFill fill;
    fill.gradient = true;
    // All four keys are checked before the at() calls below, which would otherwise throw the JSON
    // library's exception for a missing one.
    for (std::string_view key : {"from", "to", "start", "end"})
      if (!in_.member(*gradient, key)) in_.fail(where, "missing " + quote(key));
    fill.from = in_.color(gradient->at("from"), where, "from");
    fill.to = in_.color(gradient->at("to"), where, "to");
    fill.start = in_.point(gradient->at("start"), where, "start");
    fill.end = in_.point(gradient->at("end"), where, "end");
    return fill;
  }

  // Applies one look's overrides on top of the entries copied from the parts. What an override
  // does not mention stays as the part declared it.
  void parseLook(const std::string& name, const Json& j) {
    const std::string entry = "look " + quote(name);
    if (!j.is_object()) in_.fail(entry, "expected an object of part overrides by part name");
    Puppet::Look& look = puppet_.looks_[std::size_t(puppet_.lookIndex(name))];
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string where = entry + ": part " + quote(it.key());
      const int part = puppet_.partIndex(it.key());
      if (part < 0) in_.fail(where, "no such part");
      in_.object(it.value(), where, {"color", "gradient", "z", "polygon", "path", "ellipse", "roundedRect", "stroke"});
      Puppet::Appearance& shown = look.parts[std::size_t(part)];
      // An override can restyle a part but not bring it into the look; membership is decided by
      // the part's own "looks".
      if (shown.shape < 0) in_.fail(where, "the part is not in this look (see its \"looks\")");
      // The new shape is added beside the old one, which other looks may still use; only this
      // look's index changes.
      if (const int shape = parseShape(it.value(), where, false); shape >= 0) shown.shape = shape;
      // A fill is replaced as a whole, so a gradient override must give all four of its values
      // rather than just the colour that differs.
      if (in_.member(it.value(), "color") || in_.member(it.value(), "gradient"))
        shown.fill = parseFill(it.value(), where, true);
      // The current z is the fallback: a part at z 3 stays at 3 unless the override gives another
      // value.
      shown.z = in_.number(it.value(), "z", where, shown.z);
    }
  }

  // Lists the parts present in each look from back to front. With z values 2, 0, 2, 1 the order is
  // 1, 3, 0, 2: parts 0 and 2 tie, and the stable sort keeps them as declared.
  void orderLooks() {
    for (Puppet::Look& look : puppet_.looks_) {
      for (std::size_t i = 0; i < look.parts.size(); ++i)
        if (look.parts[i].shape >= 0) look.drawOrder.push_back(static_cast<int>(i));
      std::stable_sort(look.drawOrder.begin(), look.drawOrder.end(),
                       [&](int a, int b) { return look.parts[std::size_t(a)].z < look.parts[std::size_t(b)].z; });
    }
  }

  void declarePose(const std::string& name) {
    if (name.empty()) in_.fail("poses", "a pose needs a name");
    puppet_.poseIndex_.add(name, static_cast<int>(puppet_.poses_.size()));
    // Makes one PartPose in its default state for each part, so the parts have to be complete by
    // now. Parts a pose does not mention keep that rest state.
    puppet_.poses_.emplace_back(puppet_.parts_.size());
  }

  void parsePose(const std::string& name, const Json& j) {
    const std::string entry = "pose " + quote(name);
    if (!j.is_object()) in_.fail(entry, "expected an object of part poses by part name");
    std::vector<PartPose>& pose = puppet_.poses_[std::size_t(puppet_.poseIndex(name))];
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string where = entry + ": part " + quote(it.key());
      const int part = puppet_.partIndex(it.key());
      if (part < 0) in_.fail(where, "no such part");
      const Json& v = it.value();
      in_.object(v, where, {"translate", "rotate", "scale", "tint", "visible"});
      PartPose& p = pose[std::size_t(part)];
      p.translate = in_.point(v, "translate", where, {});
      p.rotate = in_.number(v, "rotate", where, 0);
      // A single number scales both axes, so 2 means (2, 2); without the key the default scale
      // stays. Zero and negative values are accepted.
      if (const Json* scale = in_.member(v, "scale"))
        p.scale = scale->is_array() ? in_.point(*scale, where, "scale")
                                    : Point{in_.number(*scale, where, "scale"), in_.number(*scale, where, "scale")};
      if (const Json* tint = in_.member(v, "tint")) p.tint = in_.color(*tint, where, "tint");
      p.visible = in_.flag(v, "visible", where, true);
    }
  }

  void parseClip(const std::string& name, const Json& j) {
    const std::string entry = "clip " + quote(name);
    in_.object(j, entry, {"loop", "keys"});
    Puppet::Clip clip;
    clip.name = name;
    // Three outcomes: true gives Loop, false gives Once, and a missing key leaves FollowState,
    // which lets the state that plays the clip decide.
    if (in_.member(j, "loop")) clip.looping = in_.flag(j, "loop", entry, false) ? Puppet::Looping::Loop : Puppet::Looping::Once;
    const Json* keys = in_.member(j, "keys");
    if (!keys || !keys->is_array() || keys->empty()) in_.fail(entry, "\"keys\" must be a non-empty array");
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const std::string where = entry + ": keys[" + std::to_string(i) + "]";
      const Json& k = (*keys)[i];
      in_.object(k, where, {"time", "pose", "ease"});
      Puppet::Key key;
      const Json* time = in_.member(k, "time");
      if (!time) in_.fail(where, "missing \"time\"");
      key.time = in_.number(*time, where, "time");
      if (key.time < 0 || key.time > 1) in_.fail(where, "\"time\" is normalized: 0 to 1");
      // Compares with the previous key only, which is enough to keep the whole list ascending.
      // Equal times pass, so two keys may share a moment.
      if (!clip.keys.empty() && key.time < clip.keys.back().time) in_.fail(where, "keys go in ascending time");
      const Json* pose = in_.member(k, "pose");
      if (!pose) in_.fail(where, "missing \"pose\"");
      const std::string poseName = in_.text(*pose, where, "pose");
      key.pose = puppet_.poseIndex(poseName);
      if (key.pose < 0) in_.fail(where, "no pose " + quote(poseName));
      // Without an "ease" the key keeps the Linear default. The ease belongs to the stretch from
      // this key to the next.
      if (const Json* ease = in_.member(k, "ease")) setEase(key, in_.text(*ease, where, "ease"), where);
      clip.keys.push_back(key);
    }
    puppet_.clipIndex_.add(name, static_cast<int>(puppet_.clips_.size()));
    puppet_.clips_.push_back(std::move(clip));
  }

  void setEase(Puppet::Key& key, const std::string& name, const std::string& entry) const {
    // Hold is not an Ease value but a flag on the key, so it is handled before the search and
    // leaves key.ease alone.
    if (name == "Hold") {
      key.hold = true;
      return;
    }
    // Matches the exact spelling, case included, against easeName. The loop assumes that the Ease
    // values run from 0 to kEaseCount - 1 without gaps; one added within that range is accepted
    // here with no further change.
    for (int e = 0; e < kEaseCount; ++e)
      if (name == easeName(static_cast<Ease>(e))) {
        key.ease = static_cast<Ease>(e);
        return;
      }
    in_.fail(entry, "unknown ease " + quote(name) + " (Hold, Linear, InOutSine, OutBack, ...)");
  }

  Reader in_;
  Puppet& puppet_;
};

std::shared_ptr<const Puppet> PuppetParser::parse(std::string_view text, const std::string& source) {
  auto puppet = std::make_shared<Puppet>();
  // Set before parsing because parseStates quotes the puppet's source in its error messages.
  puppet->source_ = source;
  PuppetBuilder(source, *puppet).parse(text);
  return puppet;
}

// Reads a file whose only top-level key is "states". The result holds indices into `puppet`, so it
// is meaningful only together with that puppet.
PuppetStateMap PuppetParser::parseStateMap(std::string_view text, const std::string& source, const Puppet& puppet) {
  const Reader in(source);
  const Json root = in.parse(text);
  in.object(root, "file", {"states"});
  const Json* states = in.member(root, "states");
  if (!states) in.fail("file", "missing \"states\"");
  return PuppetBuilder::parseStates(*states, in, puppet);
}

std::string PuppetParser::readFile(const std::string& path) {
  // Binary mode hands the bytes to the parser without newline translation. An empty file opens
  // normally and is rejected later as invalid JSON.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw PuppetError(path, "file", "cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace engine
