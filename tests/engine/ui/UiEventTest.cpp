/*
 * Checks that an event survives listeners that change the list or throw while it is being invoked.
 * Listener output and the logged failure go into one vector, so their relative order is tested
 * too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/ui/UiEvent.h"

namespace {

TEST(UiEventTest, ListenersMayRemoveThemselvesAddOthersOrThrow) {
  std::vector<std::string> log;
  auto previous = engine::PlatformLog::setSink([&](engine::LogLevel, std::string_view, std::string_view text) {
    log.emplace_back(text);
  });
  engine::ui::UiEvent<int> event;
  // Declared before the lambda, which captures it by reference and reads the handle only when
  // invoked.
  engine::ui::UiEvent<int>::Handle self = 0;
  self = event.addListener([&](int v) {
    log.push_back("once " + std::to_string(v));
    event.removeListener(self);
    event.addListener([&](int w) { log.push_back("added " + std::to_string(w)); });
  });
  event.addListener([](int) { throw std::runtime_error("boom"); });
  event.addListener([&](int v) { log.push_back("last " + std::to_string(v)); });
  event.invoke(1);
  event.invoke(2);
  engine::PlatformLog::setSink(previous);
  // The listener added during the first call runs only from the second, after the older ones.
  EXPECT_EQ(log, (std::vector<std::string>{"once 1", "interface event listener failed: boom", "last 1",
                                           "interface event listener failed: boom", "last 2", "added 2"}));
  EXPECT_EQ(event.listenerCount(), 3u);
}

}  // namespace
