#include "engine/audio/VoiceRenderer.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

double stepOf(const Voice& v, int outputRate) {
  return static_cast<double>(v.pitch) * v.clip->sampleRate() / outputRate;
}

// Mixes `count` frames read at position0 + i * step. Interpolation past the last frame reads
// the first one when looping (the loop is seamless) and holds the last one otherwise.
template <int Channels>
void mixSegment(const AudioClip& clip, bool loop, double position0, double step, float* out, int count,
                GainRamp& ramp) {
  const float* d = clip.data();
  const std::int64_t n = clip.frameCount();
  for (int i = 0; i < count; ++i) {
    double p = position0 + static_cast<double>(i) * step;
    auto i0 = static_cast<std::int64_t>(p);
    if (i0 >= n) i0 = n - 1;
    if (i0 < 0) i0 = 0;
    const auto f = static_cast<float>(p - static_cast<double>(i0));
    std::int64_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
    const float g = ramp.next();
    if constexpr (Channels == 1) {
      const float s = (d[i0] + (d[i1] - d[i0]) * f) * g;
      out[2 * i] += s;
      out[2 * i + 1] += s;
    } else {
      const float* a = d + 2 * i0;
      const float* b = d + 2 * i1;
      out[2 * i] += (a[0] + (b[0] - a[0]) * f) * g;
      out[2 * i + 1] += (a[1] + (b[1] - a[1]) * f) * g;
    }
  }
}

void mixVoice(Voice& v, double position0, double step, float* out, int count) {
  if (v.clip->channels() == 1)
    mixSegment<1>(*v.clip, v.loop, position0, step, out, count, v.ramp);
  else
    mixSegment<2>(*v.clip, v.loop, position0, step, out, count, v.ramp);
}

}  // namespace

std::int64_t VoiceRenderer::framesUntilEnd(double position, double step, std::int64_t frameCount) {
  const auto n = static_cast<double>(frameCount);
  if (step > 0) return position >= n ? 0 : static_cast<std::int64_t>(std::ceil((n - position) / step));
  if (step < 0) return position < 0 ? 0 : static_cast<std::int64_t>(std::floor(position / -step)) + 1;
  return std::numeric_limits<std::int64_t>::max();
}

double VoiceRenderer::startPosition(const AudioClip& clip, float pitch) {
  return pitch < 0 ? static_cast<double>(clip.frameCount() - 1) : 0.0;
}

template <class Segment>
bool VoiceRenderer::walk(Voice& v, int frames, int outputRate, Segment&& segment) {
  const std::int64_t n = v.clip->frameCount();
  const double step = stepOf(v, outputRate);
  int done = 0;
  while (done < frames) {
    const std::int64_t untilEnd = framesUntilEnd(v.position, step, n);
    const int count = untilEnd < frames - done ? static_cast<int>(untilEnd) : frames - done;
    segment(v.position, step, done, count);
    v.position += static_cast<double>(count) * step;
    done += count;
    if (count == untilEnd) {
      if (!v.loop) return true;
      const auto len = static_cast<double>(n);
      v.position = std::fmod(v.position, len);
      if (v.position < 0) v.position += len;
    }
  }
  return false;
}

bool VoiceRenderer::render(Voice& v, float* out, int frames, int outputRate) {
  if (v.ramp.silent()) return advance(v, frames, outputRate);
  return walk(v, frames, outputRate, [&](double position0, double step, int offset, int count) {
    mixVoice(v, position0, step, out + 2 * offset, count);
  });
}

bool VoiceRenderer::advance(Voice& v, int frames, int outputRate) {
  v.ramp.settle();
  return walk(v, frames, outputRate, [](double, double, int, int) {});
}

void VoiceRenderer::renderPauseTail(Voice& v, float* out, int frames, int outputRate) {
  if (v.ramp.left == 0) return;
  const int count = v.ramp.left < frames ? v.ramp.left : frames;
  std::swap(v.position, v.tailPosition);
  const bool ended = walk(v, count, outputRate, [&](double position0, double step, int offset, int n) {
    mixVoice(v, position0, step, out + 2 * offset, n);
  });
  std::swap(v.position, v.tailPosition);
  // A tail that runs into the clip's end has nothing more to fade.
  if (ended) v.ramp.settle();
}

}  // namespace engine
