/*
 * Mixes into a WAV file, reads it back as bytes and checks header fields, sizes and samples
 * against what was mixed. The small readers decode little-endian fields at an offset without
 * bounds checks, so the tests check the file's size first. TempFile is declared outside the
 * world's scope, so the writer is gone before the file is read or removed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AudioTestKit.h"
#include "engine/audio/WavFileOutput.h"

using namespace testing_audio;
using engine::WavSampleFormat;

namespace {

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
  // The top byte is widened first, as shifting a byte of 128 or more by 24 would overflow int.
  // Bytes 128, 187, 0, 0 give 128 + 187 * 256 = 48000.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t u16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string tag(const std::vector<unsigned char>& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

struct TempFile {
  std::filesystem::path path;
  explicit TempFile(const char* name) : path(std::filesystem::temp_directory_path() / name) {}
  ~TempFile() { std::filesystem::remove(path); }
};

// Half a second of a 440 Hz sine through the whole mixer, captured as 16-bit and as float:
// the chunks are well formed, the sizes match what was mixed, the samples are the sine.
TEST(WavFileOutput, CapturesTheMixAsAValidFile) {
  struct Case {
    WavSampleFormat format;
    std::uint16_t formatTag, bits;
    float tolerance;
  };
  for (Case c : {Case{WavSampleFormat::Pcm16, 1, 16, 1.0f / 32767}, Case{WavSampleFormat::Float32, 3, 32, 1e-7f}}) {
    SCOPED_TRACE(c.bits);
    TempFile file("crunchpup_wav_test.wav");
    {
      AudioWorld w;
      auto& wav = static_cast<engine::WavFileOutput&>(
          w.audio.addOutput(std::make_unique<engine::WavFileOutput>(c.format)));
      ASSERT_TRUE(wav.open(file.path.string()));
      w.source("s", sineClip(0.5f, 440, 0.5f)).play();
      w.frames(30);
      EXPECT_EQ(wav.framesWritten(), 24000);
      EXPECT_TRUE(wav.close());
    }
    const auto b = readFile(file.path);
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes.
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    const std::size_t fmt = 20;
    EXPECT_EQ(u16(b, fmt), c.formatTag);
    EXPECT_EQ(u16(b, fmt + 2), 2);
    EXPECT_EQ(u32(b, fmt + 4), 48000u);
    EXPECT_EQ(u32(b, fmt + 8), 48000u * 2 * c.bits / 8);
    EXPECT_EQ(u16(b, fmt + 12), 2 * c.bits / 8);
    EXPECT_EQ(u16(b, fmt + 14), c.bits);
    // Stepping by the stored size finds the next chunk whatever length the format chunk has.
    std::size_t chunk = fmt + u32(b, 16);
    if (c.format == WavSampleFormat::Float32) {
      EXPECT_EQ(tag(b, chunk), "fact");
      EXPECT_EQ(u32(b, chunk + 8), 24000u);
      chunk += 12;
    }
    ASSERT_EQ(tag(b, chunk), "data");
    const std::uint32_t dataBytes = u32(b, chunk + 4);
    EXPECT_EQ(dataBytes, 24000u * 2 * c.bits / 8);
    ASSERT_EQ(chunk + 8 + dataBytes, b.size());

    const auto expected = sineSamples(0.5f, 440, 24000);
    const unsigned char* data = b.data() + chunk + 8;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      for (std::size_t ch = 0; ch < 2; ++ch) {
        float value;
        if (c.format == WavSampleFormat::Pcm16) {
          std::int16_t s;
          // Copied out because the bytes may not be aligned for the type; the value is read in
          // host order, so this expects a little-endian machine.
          std::memcpy(&s, data + (2 * i + ch) * 2, 2);
          value = static_cast<float>(s) / 32767;
        } else {
          std::memcpy(&value, data + (2 * i + ch) * 4, 4);
        }
        // The mono clip must reach both channels unchanged; 16-bit samples may be off by one step.
        ASSERT_NEAR(value, expected[i], c.tolerance) << "frame " << i;
      }
    }
  }
}

TEST(WavFileOutput, DestroyingTheSystemClosesTheFile) {
  TempFile file("crunchpup_wav_close_test.wav");
  {
    AudioWorld w;
    auto& wav = static_cast<engine::WavFileOutput&>(w.audio.addOutput(std::make_unique<engine::WavFileOutput>()));
    ASSERT_TRUE(wav.open(file.path.string()));
    w.frames(3);
  }
  const auto b = readFile(file.path);
  // No close() is called, so the sizes must come right from destruction alone: 44 header bytes and
  // 3 * 800 frames of 4 bytes, 9644 in all, though nothing was playing.
  ASSERT_EQ(b.size(), 44u + 3 * 800 * 4);
  EXPECT_EQ(u32(b, 40), 3u * 800 * 4);
}

TEST(WavFileOutput, OpenFailsForAnUnwritablePath) {
  engine::WavFileOutput wav;
  // A failed open is reported by the result, and the output stays closed.
  EXPECT_FALSE(wav.open("/nonexistent-folder/out.wav"));
  EXPECT_FALSE(wav.isOpen());
}

}  // namespace
