#include <gtest/gtest.h>

#include "ScheduleWorld.h"
#include "bench/alloc_counter.h"

using schedule_test::ScheduleWorld;
using schedule_test::Start;

namespace {

// Once a scene has settled, a frame of the schedule (with the motion rules and the visitors'
// nodes around it) allocates nothing: in play with the button held, and in automatic mode.
TEST(SteadyFrame, TheScheduleAllocatesNothingOnceSettled) {
  struct Case {
    const char* name;
    std::int64_t count;
    const char* dogState;
  };
  for (const Case c : {Case{"play", 150, "hukkin_honban_2-1"}, Case{"automatic", 230, "hukkin_ele_loop_auto"}}) {
    SCOPED_TRACE(c.name);
    ScheduleWorld w(Start{.sessionCount = c.count, .mouse = true, .bird = true, .elephant = true});
    w.motion->hukkinEnable = true;
    w.hold(true);
    w.frames(30);
    w.dogTo(c.dogState);
    w.frames(30);
    const std::uint64_t before = bench::allocationCount();
    w.frames(60);
    EXPECT_EQ(bench::allocationCount(), before);
  }
}

}  // namespace
