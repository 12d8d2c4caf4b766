/*
 * Streams mixed blocks to disk behind a header whose sizes are not known at first. open() writes a
 * provisional header, write() appends samples and counts frames, and close() seeks back and writes
 * the header again from that count and the first block's rate. Errors gather in failed_, which
 * close() reports; the destructor closes too, but drops the result.
 */
#include "engine/audio/WavFileOutput.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/PlatformLog.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "WAV samples are written in memory order");

namespace {
constexpr int kChannels = 2;
constexpr int kDefaultRate = 48000;

void put16(unsigned char*& p, std::uint32_t v) {
  *p++ = static_cast<unsigned char>(v & 0xff);
  *p++ = static_cast<unsigned char>((v >> 8) & 0xff);
}
void put32(unsigned char*& p, std::uint32_t v) {
  put16(p, v & 0xffff);
  put16(p, v >> 16);
}
void putTag(unsigned char*& p, const char* tag) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<unsigned char>(tag[i]);
}
}  // namespace

WavFileOutput::WavFileOutput(WavSampleFormat format) : format_(format) { pcm_.reserve(2 * 4096); }

WavFileOutput::~WavFileOutput() { close(); }

bool WavFileOutput::open(const std::string& path) {
  // An earlier capture has to be finished first, because the resets below would lose the frame
  // count and rate its header needs.
  close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  frames_ = 0;
  sampleRate_ = 0;
  failed_ = false;
  writeHeader();  // a placeholder until close() knows the sizes
  return true;
}

// Float samples need the extended format chunk and a "fact" chunk with the frame count.
void WavFileOutput::writeHeader() {
  const bool isFloat = format_ == WavSampleFormat::Float32;
  const std::uint32_t bytesPerSample = isFloat ? 4 : 2;
  const std::uint32_t rate = static_cast<std::uint32_t>(sampleRate_ > 0 ? sampleRate_ : kDefaultRate);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames_) * kChannels * bytesPerSample;
  const std::uint32_t fmtBytes = isFloat ? 18 : 16;
  const std::uint32_t factBytes = isFloat ? 12 : 0;
  // 16-bit samples use 44 of these bytes and float samples 58. The length depends only on the
  // format, so the second writeHeader() covers the placeholder exactly and leaves the samples
  // alone.
  unsigned char header[64];
  unsigned char* p = header;
  putTag(p, "RIFF");
  // The RIFF size leaves out its own tag and size field: for 16-bit samples it is 4 + 24 + 0 + 8 =
  // 36 plus the data bytes.
  put32(p, 4 + (8 + fmtBytes) + factBytes + (8 + dataBytes));
  putTag(p, "WAVE");
  putTag(p, "fmt ");
  put32(p, fmtBytes);
  put16(p, isFloat ? 3 : 1);
  put16(p, kChannels);
  put32(p, rate);
  put32(p, rate * kChannels * bytesPerSample);
  put16(p, kChannels * bytesPerSample);
  put16(p, bytesPerSample * 8);
  if (isFloat) {
    put16(p, 0);
    putTag(p, "fact");
    put32(p, 4);
    put32(p, static_cast<std::uint32_t>(frames_));
  }
  putTag(p, "data");
  put32(p, dataBytes);
  const auto size = static_cast<std::size_t>(p - header);
  if (std::fwrite(header, 1, size, file_) != size) failed_ = true;
}

void WavFileOutput::write(const float* samples, int frames, int sampleRate) {
  if (!file_ || frames <= 0) return;
  if (sampleRate_ == 0) sampleRate_ = sampleRate;
  // Setting failed_ also keeps this message from repeating with every block; the samples are still
  // appended, but close() will return false.
  if (sampleRate != sampleRate_ && !failed_) {
    PlatformLog::error("WAV capture: the mixer's sample rate changed while writing; the file keeps the first rate");
    failed_ = true;
  }
  const auto count = static_cast<std::size_t>(frames) * kChannels;
  std::size_t written = 0;
  if (format_ == WavSampleFormat::Float32) {
    written = std::fwrite(samples, sizeof(float), count, file_);
  } else {
    if (pcm_.size() < count) pcm_.resize(count);
    // Clamping comes before scaling because a mix can exceed full scale and would overflow 16
    // bits: 1.0 becomes 32767 and -1.0 becomes -32767.
    for (std::size_t i = 0; i < count; ++i)
      pcm_[i] = static_cast<std::int16_t>(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    written = std::fwrite(pcm_.data(), sizeof(std::int16_t), count, file_);
  }
  if (written != count) failed_ = true;
  frames_ += frames;
}

bool WavFileOutput::close() {
  if (!file_) return !failed_;
  if (std::fseek(file_, 0, SEEK_SET) == 0)
    writeHeader();
  else
    failed_ = true;
  // Buffered samples may reach the file only now, so a failing fclose counts as a failed write.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace engine
