/*
 * Mixes voices into an interleaved stereo buffer by cutting each request into segments that stay
 * inside the clip. walk() moves the voice's fixed-point position and hands each segment to a
 * callback, which render() and renderPauseTail() use to mix and advance() leaves empty. The gain
 * ramp is used up sample by sample while mixing, but settled at once when the voice only advances.
 */
#include "engine/audio/VoiceRenderer.h"

#include <limits>
#include <utility>

namespace engine {

namespace {

std::int64_t stepOf(const Voice& v, int outputRate) {
  return ClipPosition::fromFrames(static_cast<double>(v.pitch) * v.clip->sampleRate() / outputRate);
}

// Mixes `count` frames read at position0 + i * step, all inside the clip (walk() cuts the
// segments so). Interpolation past the last frame reads the first one when looping (the loop
// is seamless) and holds the last one otherwise. The ramp is worked on in locals: `out` could
// alias it, which would force a reload per sample.
template <int Channels>
void mixSegment(const AudioClip& clip, bool loop, std::int64_t position0, std::int64_t step, float* out, int count,
                GainRamp& ramp) {
  const float* d = clip.data();
  const std::int64_t n = clip.frameCount();
  const std::int64_t wrapTo = loop ? 0 : n - 1;
  float gain = ramp.gain;
  int left = ramp.left;
  const float gainStep = ramp.step;
  const float target = ramp.target;
  constexpr float kFraction = static_cast<float>(1.0 / ClipPosition::kOne);
  std::int64_t p = position0;
  for (int i = 0; i < count; ++i, p += step) {
    const std::int64_t i0 = ClipPosition::wholeFrames(p);
    const float f = static_cast<float>(static_cast<std::uint32_t>(p)) * kFraction;
    const std::int64_t i1 = i0 + 1 < n ? i0 + 1 : wrapTo;
    // The gain moves before the sample is scaled, and the last step takes the target itself, so
    // rounding in the sums leaves no residue: from 1 to 0 with left 4 and step -0.25, the samples
    // get 0.75, 0.5, 0.25 and 0.
    if (left > 0) gain = --left == 0 ? target : gain + gainStep;
    if constexpr (Channels == 1) {
      const float s = (d[i0] + (d[i1] - d[i0]) * f) * gain;
      out[2 * i] += s;
      out[2 * i + 1] += s;
    } else {
      const float* a = d + 2 * i0;
      const float* b = d + 2 * i1;
      out[2 * i] += (a[0] + (b[0] - a[0]) * f) * gain;
      out[2 * i + 1] += (a[1] + (b[1] - a[1]) * f) * gain;
    }
  }
  ramp.gain = gain;
  ramp.left = left;
}

void mixVoice(Voice& v, std::int64_t position0, std::int64_t step, float* out, int count) {
  if (v.clip->channels() == 1)
    mixSegment<1>(*v.clip, v.loop, position0, step, out, count, v.ramp);
  else
    mixSegment<2>(*v.clip, v.loop, position0, step, out, count, v.ramp);
}

}  // namespace

// Counts reads, so the forward division rounds up: in raw units, end 10, position 0 and step 4
// give (10 + 3) / 4 = 3 reads, at 0, 4 and 8. Backward, position 9 and step -4 give 9 / 4 + 1 = 3,
// at 9, 5 and 1. A zero step never leaves the clip, hence the maximum.
std::int64_t VoiceRenderer::framesUntilEnd(std::int64_t position, std::int64_t step, std::int64_t frameCount) {
  const std::int64_t end = frameCount << ClipPosition::kFractionBits;
  if (step > 0) return position >= end ? 0 : (end - position + step - 1) / step;
  if (step < 0) return position < 0 ? 0 : position / -step + 1;
  return std::numeric_limits<std::int64_t>::max();
}

std::int64_t VoiceRenderer::startPosition(const AudioClip& clip, float pitch) {
  return pitch < 0 ? (clip.frameCount() - 1) << ClipPosition::kFractionBits : 0;
}

template <class Segment>
bool VoiceRenderer::walk(Voice& v, int frames, int outputRate, Segment&& segment) {
  const std::int64_t n = v.clip->frameCount();
  const std::int64_t step = stepOf(v, outputRate);
  int done = 0;
  while (done < frames) {
    const std::int64_t untilEnd = framesUntilEnd(v.position, step, n);
    const int count = untilEnd < frames - done ? static_cast<int>(untilEnd) : frames - done;
    segment(v.position, step, done, count);
    v.position += count * step;
    done += count;
    // Also holds when the request stops exactly at the clip's end, so the end is reported together
    // with the last frame, not one call later.
    if (count == untilEnd) {
      if (!v.loop) return true;
      const std::int64_t length = n << ClipPosition::kFractionBits;
      // The remainder keeps the overshoot, so the loop stays in phase: with length 10, position 12
      // becomes 2. It also keeps the sign, so a backward voice at -2 needs the length added to
      // reach 8.
      v.position %= length;
      if (v.position < 0) v.position += length;
    }
  }
  return false;
}

bool VoiceRenderer::render(Voice& v, float* out, int frames, int outputRate) {
  if (v.ramp.silent()) return advance(v, frames, outputRate);
  return walk(v, frames, outputRate, [&](std::int64_t position0, std::int64_t step, int offset, int count) {
    mixVoice(v, position0, step, out + 2 * offset, count);
  });
}

bool VoiceRenderer::advance(Voice& v, int frames, int outputRate) {
  v.ramp.settle();
  return walk(v, frames, outputRate, [](std::int64_t, std::int64_t, int, int) {});
}

void VoiceRenderer::renderPauseTail(Voice& v, float* out, int frames, int outputRate) {
  if (v.ramp.left == 0) return;
  const int count = v.ramp.left < frames ? v.ramp.left : frames;
  // walk() moves v.position, so the tail's position stands in for it during the call, and the
  // second swap restores the paused one.
  std::swap(v.position, v.tailPosition);
  const bool ended = walk(v, count, outputRate, [&](std::int64_t position0, std::int64_t step, int offset, int n) {
    mixVoice(v, position0, step, out + 2 * offset, n);
  });
  std::swap(v.position, v.tailPosition);
  // A tail that runs into the clip's end has nothing more to fade.
  if (ended) v.ramp.settle();
}

}  // namespace engine
