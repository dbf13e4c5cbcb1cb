/*
 * Drives a MusicManager on a headless engine through repeated, forced and switched play requests,
 * counting started clips to tell a real restart from a request that leaves the running list alone.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "presentation/audio/MusicManager.h"

namespace {

TEST(MusicManagerTest, KeepsTheRunningListUnlessANewTrackIsAsked) {
  engine::HeadlessEngine engine;
  auto* music = engine::GameObject::Create("Music")->AddComponent<flipride::MusicManager>();
  music->gameMusic = {"Ride"};
  music->menuMusic = {"Menu"};
  music->PlayGameMusic(false);
  music->PlayGameMusic(false);
  EXPECT_EQ(music->playing(), flipride::MusicManager::Playing::Game);
  EXPECT_EQ(music->currentClip(), "Ride");
  EXPECT_EQ(music->startedClips(), 1);
  // True forces a new track, so the one-clip list starts "Ride" again.
  music->PlayGameMusic(true);
  EXPECT_EQ(music->startedClips(), 2);
  music->PlayMenuMusic(false);
  EXPECT_EQ(music->currentClip(), "Menu");
  EXPECT_EQ(music->startedClips(), 3);
  EXPECT_EQ(flipride::MusicManager::Instance(), music);
}

}  // namespace
