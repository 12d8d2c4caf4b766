// The records' reader: any stored text reads as a record (good fields kept), and what the
// writer makes of that record reads back undamaged and unchanged.
#include <string>

#include "FuzzSupport.h"
#include "game/records/GameSessionData.h"
#include "game/records/PlatformDataData.h"
#include "game/records/ProgressData.h"
#include "game/records/RecordJsonReader.h"
#include "game/records/RecordJsonWriter.h"
#include "game/records/SettingsData.h"

namespace {

template <class T>
void roundTrip(std::string_view text) {
  std::string problem;
  const T first = RecordJsonReader::read<T>(text, &problem);
  const std::string written = RecordJsonWriter::write(first, RecordJsonWriter::Style::Compact);
  const T second = RecordJsonReader::read<T>(written, &problem);
  fuzz::expect(problem.empty(), "a written record reads back without damage");
  fuzz::expect(RecordJsonWriter::write(second, RecordJsonWriter::Style::Compact) == written,
               "a written record reads back unchanged");
  RecordJsonWriter::write(first, RecordJsonWriter::Style::Indented);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text(data, size);
  roundTrip<GameSessionData>(text);
  roundTrip<ProgressData>(text);
  roundTrip<SettingsData>(text);
  roundTrip<PlatformDataData>(text);
  return 0;
}
