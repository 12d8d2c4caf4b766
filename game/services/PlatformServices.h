#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

// The desktop and headless builds' platform services, and the start-up scene's nodes that
// use them. A phone build would install its own services instead; without any, every
// achievement call is dropped and analytics events are only traced.
class PlatformServices {
 public:
  // The local achievements backend and analytics sink as world services, keeping their files
  // in the store's data folder. Call once before the first scene loads.
  static void installLocal(engine::World& world);

  // Under `parent`: "Achievements" (Achievements with the world's backend, AchievementsUnlocker,
  // StatsUpdater, DesktopServiceManager), "AnalyticsStart", and "AchievementToast" (a canvas
  // with the toast panel). Call from the start-up scene's builder.
  static void buildNodes(engine::World& world, engine::Node& parent);
};
