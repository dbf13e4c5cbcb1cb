/*
 * Chooses the next song of a playlist and looks up tracks by id and playlists by name.
 */
#include "presentation/audio/AudioMusicLibrary.h"

#include <stdexcept>

#include "engine/math/Random.h"

namespace ZK::Audio {

AudioMusicID Playlist::GetSongToPlay() {
  if (songs.empty()) return AudioMusicID::Silent;
  if (songs.size() == 1) {
    lastPlayedSong = songs.front();
    return lastPlayedSong;
  }
  // Leaves out every copy of the last song: from Menu, Menu, Silent after Menu, only Silent
  // remains.
  std::vector<AudioMusicID> others;
  for (AudioMusicID song : songs) {
    if (song != lastPlayedSong) others.push_back(song);
  }
  // Every entry is the last one: nothing else to choose.
  if (others.empty()) return lastPlayedSong;
  lastPlayedSong = others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
  return lastPlayedSong;
}

void AudioMusicLibrary::Initialize() {
  // The index holds copies, so later edits to tracks show only after another Initialize, which
  // also ends the validity of pointers handed out by TryGetValue.
  index.clear();
  for (const MusicTrack& track : tracks) {
    if (static_cast<int>(track.ID) <= 0 || !track.clip) continue;
    if (!index.emplace(track.ID, track).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  std::to_string(static_cast<int>(track.ID)));
    }
  }
}

bool AudioMusicLibrary::TryGetValue(AudioMusicID id, const MusicTrack*& track) const {
  const auto it = index.find(id);
  track = it == index.end() ? nullptr : &it->second;
  return track != nullptr;
}

// The pointer leads to the stored playlist, so its lastPlayedSong carries over between calls.
Playlist* AudioMusicLibrary::FindPlaylist(PlaylistID id) {
  const auto it = playlists.find(std::string(engine::EnumToName(id)));
  return it == playlists.end() ? nullptr : &it->second;
}

}  // namespace ZK::Audio
