#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

enum class WavSampleFormat { Pcm16, Float32 };

// Captures everything mixed into a stereo WAV file. The header's sizes are written when the
// file is closed (or the output destroyed); a file cut short by a crash keeps its samples
// but reports no length.
class WavFileOutput : public AudioOutput {
 public:
  explicit WavFileOutput(WavSampleFormat format = WavSampleFormat::Pcm16);
  ~WavFileOutput() override;
  WavFileOutput(const WavFileOutput&) = delete;
  WavFileOutput& operator=(const WavFileOutput&) = delete;

  // False when the file cannot be created.
  bool open(const std::string& path);
  // Fixes up the header and closes the file; false when any write failed.
  bool close();
  bool isOpen() const { return file_ != nullptr; }
  std::int64_t framesWritten() const { return frames_; }

  // The file's sample rate is the one of the first block.
  void write(const float* samples, int frames, int sampleRate) override;

 private:
  void writeHeader();

  WavSampleFormat format_;
  std::FILE* file_ = nullptr;
  std::int64_t frames_ = 0;
  int sampleRate_ = 0;
  bool failed_ = false;
  std::vector<std::int16_t> pcm_;  // conversion buffer, grown to the largest block once
};

}  // namespace engine
