#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "presentation/audio/AudioInterfaces.h"

namespace ZK::Audio {

struct MusicTrack {
  AudioMusicID ID = AudioMusicID::Silent;
  engine::Ref<engine::AudioClip> clip;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("clip", clip);
  }
};

// Songs played one after another, never the same one twice in a row.
class Playlist {
 public:
  std::vector<AudioMusicID> songs;
  AudioMusicID lastPlayedSong = AudioMusicID::Silent;

  Playlist() = default;
  explicit Playlist(std::vector<AudioMusicID> list) : songs(std::move(list)) {}

  AudioMusicID operator[](std::size_t i) const { return songs[i]; }
  int Count() const { return static_cast<int>(songs.size()); }
  // The only song, or one drawn uniformly among the entries that differ
  // from the last one played; it becomes the last one played.
  AudioMusicID GetSongToPlay();

  template <class V>
  void Fields(V& v) {
    v("songs", songs);
  }
};

class AudioMusicLibrary {
 public:
  std::vector<MusicTrack> tracks;
  // By playlist name ("Example").
  std::map<std::string, Playlist> playlists;
  // Built by Initialize.
  std::map<AudioMusicID, MusicTrack> index;

  // Every track with an id above 0 and a clip. A repeated id throws
  // (the service's start fails with it).
  void Initialize();
  bool TryGetValue(AudioMusicID id, const MusicTrack*& track) const;
  Playlist* FindPlaylist(PlaylistID id);

  template <class V>
  void Fields(V& v) {
    v("tracks", tracks);
    v("playlists", playlists);
  }
};

}  // namespace ZK::Audio
