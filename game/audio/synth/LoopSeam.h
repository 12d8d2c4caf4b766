#pragma once
#include <vector>

namespace synth {

// Closes a loop without a click: the clip was rendered `overlap` samples past its period,
// and that tail is faded into the head, so the last sample of the period leads into the first
// as smoothly as any two neighbours inside it. The fade keeps the loudness steady whether head
// and tail are alike (a steady tone) or unrelated (noise). Leaves `period` samples.
void closeLoop(std::vector<float>& samples, int period, int overlap);

}  // namespace synth
