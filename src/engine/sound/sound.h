// zoSound: sound effects (WAV files played from a table of 70 sound objects), sound packs and streams, and
// MIDI music. Sound objects and their duplicates play on the platform's mixer; music on its music service.
// Everything runs on the game thread; without an audio device every effect operation does nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// MIDI music.
extern uint32_t gMidiOpen;       // 1 while a song is open
extern uint32_t gMidiLoop;       // 1: the song restarts when it ends; 0: it is closed then
extern uint32_t gMidiFinished;   // 1 once a song reached its end, 0 when one is started
extern std::string gMidiStatus;  // the window procedure's last answer to the mode query

// The current sound pack (program folder + its name), empty until zoSound::SetPackFile.
extern std::string gSoundPackPath;

namespace zoSound {

// ---- Set-up ----
// Opens the audio device; 1 when sound is available, else 0 (the game runs silent).
int Init();
// Every object back to free, as the display set-up does right after Init.
void ResetObjects();
// Releases every duplicate of every object; the objects keep their names and settings for Restore.
void Release();
// Opens the device again and reloads every loaded object in place, settings included.
void Restore();
// Asks for a playback format (rate 8, 11, 22, 44 or Hz) and reloads every object; 0 when refused.
int SelectFormat(int channels, int rate, int bits);

// ---- Sound objects ----
// Loads a WAV file (relative to the program folder) into the first free object with |mix| duplicates
// (a negative mix: duplicates that cannot echo); the handle, or -1 after the error box.
int LoadObject(const std::string& name, int mix);
void ReleaseObject(int handle);

// The buffer argument: 0 to mixCount - 1 one duplicate; -1 the next duplicate in turn (play) or every one;
// -2 as -1 and starts an echo (play), or the next duplicate in turn only (frequency, pan, volume).
// Invalid handles and duplicate numbers are ignored.
void Play(int handle, int buffer);
void PlayLoop(int handle, int buffer);
void Stop(int handle, int buffer);
void Pause(int handle, int buffer);
// Play position of duplicate 0, in bytes.
uint32_t GetPosition(int handle);

// Frequency in steps of 100 Hz (100 to 100000 Hz), pan in steps of 100 (-10000 to 10000), volume in dB
// (-10000 to 0 hundredths of a dB).
void SetFrequency(int handle, int offset, int buffer);
void AddFrequency(int handle, int step, int buffer);
void ResetFrequency(int handle, int buffer);
void SetPan(int handle, int value, int buffer);
void AddPan(int handle, int step, int buffer);
void ResetPan(int handle, int buffer);
void PanLeft(int handle, int buffer);
void PanRight(int handle, int buffer);
void SetVolume(int handle, int value, int buffer);
void AddVolume(int handle, int step, int buffer);
void ResetVolume(int handle, int buffer);

// Once per frame after a Play(handle, -2): count echoes, interval ms apart, each step dB quieter.
void UpdateEcho(int handle, int interval, int count, int step);
// The same, the echoes wandering between left and right at the sweep speed.
void UpdateEchoSweep(int handle, int interval, int count, int step, int sweep);

// Plays a WAV file (name as given) to its end while every object is released, then restores them.
void PlayWaveSync(const std::string& file);
void Beep();

// Reads a RIFF WAVE file: the format record (18 bytes plus its extra bytes) and the sample data.
// 0 on success, 1 on failure (both outputs then empty). Shows no message.
int ReadWave(const std::string& path, std::vector<uint8_t>& format, std::vector<uint8_t>& data);

// ---- Sound packs and streams ----
void SetPackFile(const std::string& name);
// Appends every WAV file of the folder (empty: the program folder) to the pack, named in capitals; fresh
// starts a new pack. Returns 1.
int BuildPack(const std::string& pack, const std::string& folder, int fresh);
void AppendToPack(const std::string& pack, const std::string& wave);
int LoadPack(const std::string& name, int mix);
// A long sound of the pack played from a four-second buffer refilled by Streaming; a sound shorter than
// five seconds becomes an ordinary object. loopOffset: where the passes after the first start, in bytes.
int LoadStream(const std::string& name, uint32_t loopOffset);
// Once per frame while streams play: refills the part of each stream's buffer that has been played.
int Streaming();
int ResetStream(int handle);

// ---- MIDI music ----
int InitMidi();
// Closes the open song and plays the named file (relative to the program folder) from its start.
void PlayMidi(const std::string& name, int loop);
// The song has ended: restart it (loop) or close it.
void OnMidiNotify();
// Stops and closes the open song, if any.
int StopMidi();
// Sends the stop and close commands whether or not a song is open.
void CloseMidi();
// The running song plays to its end and is then closed.
void EndMidiLoop();
// The sequencer's mode as a word: "playing" or "stopped"; empty when no song could be opened.
std::string QueryMidiMode();

}  // namespace zoSound
