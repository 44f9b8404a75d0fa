#include "ui/shell/gamepad.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>

#include "ui/shell/screenshot_key.h"
#include "ui/shell/sdl_library.h"

namespace kaldren::ui {
namespace {

constexpr int kIdleIntervalMs = 500;
constexpr int kPlayIntervalMs = 16;
// The stick leans past this to push a direction and comes back below the second to let
// it go, so that a stick resting near the edge does not flicker.
constexpr int kStickPush = 16000;
constexpr int kStickRelease = 10000;

// The functions the pads use (SDL itself is loaded only when the pads are first looked for).
#define KALDREN_SDL_PAD_FUNCTIONS(F) \
  F(SetHint)                         \
  F(InitSubSystem)                   \
  F(QuitSubSystem)                   \
  F(GameControllerEventState)        \
  F(GameControllerUpdate)            \
  F(PeepEvents)                      \
  F(FlushEvents)                     \
  F(GameControllerOpen)              \
  F(GameControllerClose)             \
  F(GameControllerGetJoystick)       \
  F(JoystickInstanceID)              \
  F(GameControllerName)              \
  F(GameControllerGetType)
KALDREN_SDL_API(Sdl, KALDREN_SDL_PAD_FUNCTIONS)

const Sdl& sdl() {
  static const Sdl api;
  return api;
}

QString say(const char* text) {
  return QCoreApplication::translate("Gamepad", text);
}

bool isDirection(PadButton button) {
  return button == PadButton::DpadUp || button == PadButton::DpadDown ||
         button == PadButton::DpadLeft || button == PadButton::DpadRight;
}

// SDL's buttons by their place on the pad.
std::optional<PadButton> padButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

PadStyle styleOf(SDL_GameControllerType type) {
  switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return PadStyle::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return PadStyle::Nintendo;
    default:
      return PadStyle::Xbox;
  }
}

}  // namespace

Gamepad::Gamepad(InputSink& sink, QWidget& window, std::function<double()> scale)
    : sink_(sink), window_(window), scale_(std::move(scale)) {}

void Gamepad::start() {
  if (started_)
    return;
  started_ = true;
  if (!sdl().loaded)
    return;
  // Pads are read while another window has the keyboard too (the tests' virtual pad, a
  // player whose desktop puts a launcher in front); SDL must leave the process's signals
  // alone, and nothing of its video part is started.
  sdl().SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Buttons by their place, on a Nintendo pad too: the south button confirms on every pad
  // (the key list names it as printed there).
  sdl().SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  available_ = sdl().InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!available_)
    return;
  sdl().GameControllerEventState(SDL_ENABLE);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &Gamepad::poll);
  schedule();
  timer_.start();
}

Gamepad::~Gamepad() {
  if (!available_)
    return;
  for (void* pad : pads_)
    sdl().GameControllerClose(static_cast<SDL_GameController*>(pad));
  sdl().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::schedule() {
  timer_.setInterval(pads_.isEmpty() ? kIdleIntervalMs : kPlayIntervalMs);
}

void Gamepad::poll() {
  if (!available_)
    return;
  sdl().GameControllerUpdate();
  SDL_Event event;
  // Only the game-controller events: the joystick part's own events stay in SDL's queue
  // no longer than the next call, which drops them.
  while (sdl().PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                          SDL_CONTROLLERDEVICEREMAPPED) > 0) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED:
        added(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        removed(event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (const auto button = padButton(event.cbutton.button);
            button && pads_.contains(event.cbutton.which)) {
          style_ = styleOf(sdl().GameControllerGetType(
              static_cast<SDL_GameController*>(pads_.value(event.cbutton.which))));
          pressed(*button);
        }
        break;
      case SDL_CONTROLLERBUTTONUP:
        if (const auto button = padButton(event.cbutton.button))
          released(*button);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (pads_.contains(event.caxis.which))
          stick(event.caxis.which, event.caxis.axis, event.caxis.value);
        break;
      default:
        break;
    }
  }
  sdl().FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  repeatHeld();
}

void Gamepad::added(int deviceIndex) {
  SDL_GameController* pad = sdl().GameControllerOpen(deviceIndex);
  if (!pad)
    return;
  const int instance = sdl().JoystickInstanceID(sdl().GameControllerGetJoystick(pad));
  if (pads_.contains(instance)) {
    // SDL reports a pad present at the start both ways; it is open once.
    sdl().GameControllerClose(pad);
    return;
  }
  pads_.insert(instance, pad);
  style_ = styleOf(sdl().GameControllerGetType(pad));
  schedule();
  const char* name = sdl().GameControllerName(pad);
  note(say(QT_TRANSLATE_NOOP("Gamepad", "ゲームパッドをつなぎました: %1"))
           .arg(QString::fromUtf8(name ? name : "")));
}

void Gamepad::removed(int instance) {
  void* pad = pads_.take(instance);
  if (!pad)
    return;
  sdl().GameControllerClose(static_cast<SDL_GameController*>(pad));
  stickAt_.remove(instance);
  stickX_.remove(instance);
  stickY_.remove(instance);
  held_.reset();
  schedule();
  note(say(QT_TRANSLATE_NOOP("Gamepad", "ゲームパッドが外れました。")));
}

void Gamepad::pressed(PadButton button) {
  if (isDirection(button)) {
    held_ = button;
    heldFor_.start();
    nextRepeat_ = kRepeatDelayMs;
  }
  sink_.padButton(button, false);
}

void Gamepad::released(PadButton button) {
  if (held_ == button)
    held_.reset();
}

void Gamepad::stick(int instance, int axis, int value) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX)
    stickX_[instance] = value;
  else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
    stickY_[instance] = value;
  else
    return;
  const int x = stickX_.value(instance);
  const int y = stickY_.value(instance);
  const std::optional<PadButton> was = stickAt_.value(instance);
  // The axis leaned on more decides; a direction held lets go only below the release line.
  std::optional<PadButton> now;
  const int limit = was ? kStickRelease : kStickPush;
  if (std::abs(x) >= std::abs(y) && std::abs(x) > limit)
    now = x < 0 ? PadButton::DpadLeft : PadButton::DpadRight;
  else if (std::abs(y) > std::abs(x) && std::abs(y) > limit)
    now = y < 0 ? PadButton::DpadUp : PadButton::DpadDown;
  if (now == was)
    return;
  stickAt_[instance] = now;
  if (was)
    released(*was);
  if (now)
    pressed(*now);
}

void Gamepad::repeatHeld() {
  if (!held_ || heldFor_.elapsed() < nextRepeat_)
    return;
  nextRepeat_ = heldFor_.elapsed() + kRepeatIntervalMs;
  sink_.padButton(*held_, true);
}

void Gamepad::note(const QString& text) {
  showWindowNote(&window_, text, scale_ ? scale_() : 1.0);
}

}  // namespace kaldren::ui
