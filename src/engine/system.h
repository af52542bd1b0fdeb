// zoSystem: the engine's small services (error box, quit, waits, key edge states, program folder, cursor,
// machine queries, boxes) and the frame clock with its frame gate. All of it is free functions over global
// state; the one object, gSystem, sets the clock up before main() and puts it back at exit.
#pragma once
#include <cstdint>
#include <string>

class zoSystem {
 public:
  zoSystem();
  ~zoSystem();
  zoSystem(const zoSystem&) = delete;
  zoSystem& operator=(const zoSystem&) = delete;

  // Error box and quit.
  static int ShowError(const std::string& label, const std::string& message, int code = 0);
  // The same box for a file that could not be loaded: the box's text is the same, and the file's path ends the
  // stderr line and stands on a line of its own in the box.
  static int ShowLoadError(const std::string& label, const std::string& message, const std::string& file);
  static int GetError();
  static int QuitOnError();
  static int Quit();
  static int Init();
  static void Release();

  // Waits 1 to 10, armed on the millisecond clock.
  static int SetWait(int n, uint32_t ms);
  static int InitWait(int n);
  static int IsWaitOver(int n);
  static void Wait(uint32_t ms);

  // Frame time.
  static void ResetFrameTime();
  static void UpdateFrameTime();
  static void Activate(int active);

  // Keys.
  static void UpdateKeyState(int virtualKey, int32_t* state);
  // keys: zero-terminated list of virtual keys; 1 and 2 stand for the left and right mouse buttons.
  static int GetKeyStroke(const int* keys);
  static void BeginKeyCapture();
  static void EndKeyCapture();
  static void SetCountKey(int virtualKey);
  static int GetKeyCount();
  static void SetAltKeyMode(int mode);
  static void EnableIME(int on);

  // Cursor.
  static void ClipCursorRect(int left, int top, int right, int bottom);
  static void ClipCursorToScreen();
  static void UnclipCursor();
  static int IsCursorClipped();
  static void SetMousePos(int x, int y);

  // Paths and files.
  static const std::string& GetAppPath(int useDataRoot);
  static const std::string& GetCommandLine();
  static void LoadDataRoot(const std::string& fileName);
  static void SaveNumber(const std::string& fileName, int value);
  static int LoadNumber(const std::string& fileName);
  static void SaveNumberB(const std::string& fileName, int value);
  static int LoadNumberB(const std::string& fileName);

  // Machine queries and boxes.
  static int GetColorDepth();
  static int IsWindowed();
  static void GetDate(int* year, int* month, int* day, char* weekdayName);
  static void GetTime(int* hour, int* minute, int* second);
  static uint32_t GetDiskFree(char driveLetter);
  static uint32_t GetFreeMemory();
  static int GetWindowsVersion();
  static void Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static int Question(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static int CheckWindowDepth(const std::string& settingFile);

  // Joystick (joystick.h): pads 0 and 1, buttons 1 to 4 for the edge states and gauges. A pad that does not
  // answer reads as centred with no button held; a pad or button number out of range reads the same and
  // changes nothing.
  static void InitJoystick();
  static void ReadJoystickCentres();
  static void ResetJoystick();
  static void SetJoystickSpeeds(int pad, float axisSpeed, float gaugeRate);
  static void GetJoystickCentre(int pad, int* x, int* y);
  static void GetJoyPosition(int pad, int* x, int* y);
  static void GetJoyDirection(int pad, int* dx, int* dy);
  static int GetJoyPadKey(int pad);
  static void GetJoyAnalog(int pad, int* x, int* y);
  static int IsJoyButtonDown(int pad, int button);
  static void GetJoyButtons(int pad, int* b1, int* b2, int* b3, int* b4);
  static int GetJoyButtonState(int pad, int button);
  static void GetJoyButtonStates(int pad, int* s1, int* s2, int* s3, int* s4);
  static int GetJoyButtonGauge(int pad, int button);
  static void GetJoyButtonGauges(int pad, int* g1, int* g2, int* g3, int* g4);

  // Frame clock and frame gate.
  static int SetFrameRate(int32_t fps);
  static void SetFrameLimiter(int on);
  static int FrameGate();
  // Counter reading at which the gate opens next (the main loop sleeps until it).
  static int64_t NextGateTicks();
};

extern zoSystem gSystem;

// Waits: entries 0 to 9 are waits 1 to 10, entry 10 is the blocking wait's own deadline.
struct WaitEntry {
  uint32_t deadline = 0;
  bool armed = false;
};
extern WaitEntry gWaits[11];

// Key and input globals written by the window procedure, read here.
extern uint32_t gKey, gLastKey, gMouseButton, gLastMouseButton;
extern uint32_t gKeyCapture, gCapturedKey, gCountKey, gKeyUpCount, gAltKeyMode;
extern uint32_t gImeEnabled;
extern uint32_t gKeyStrokeState, gKeyStrokeFound;

// Engine-wide state.
extern uint32_t gCursorClipped, gMessageBoxUp, gCursorShown, gErrorFlag, gQuitDone, gQuitState;
extern uint32_t gFullScreen, gMutex;
extern int32_t gWindowX, gWindowY;
extern std::string gAppPath, gDataRoot, gCommandLine;

// Frame clock.
extern int64_t gFrameRate, gCounterFrequency, gTicksPerFrame, gCounterBase, gCounterNow;
extern uint32_t gHasPerfCounter, gPreferTimeGetTime, gFrameLimiter, gLastGateTime, gLastFrameTime, gStartTime;
extern float gFrameSeconds;
extern double gTwoPi;

// The engine's millisecond clock: wraps at 2^32.
uint32_t NowMs();

// Runs the start-up of the frame clock again (start time, 60 frames per second, limiter on): for runs that
// switch to the headless backend's virtual clock after static initialisation.
void RestartFrameClock();

// The longest frame the gate reports. A frame time above it is cut to it: after a long stall, time-based
// movers would otherwise jump past the windows their paths and schedules are keyed on.
constexpr float kMaxFrameSeconds = 0.1f;
