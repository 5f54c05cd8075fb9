#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playfield/ButtonFlipperBat.h"

namespace fc {

class Input;
class UiModel;
class Widget;
class UIManager;
class GameManager;
class Records;
class GameMusic;
class SoundSettings;
class PauseScript;
class CameraSwitch;
class MatchFlow;
class MenuScreens;
class SettingsMenu;
class TeamEditorScreen;
class DropDownTeamEdit;
class DDEditTeamHandler;
class DropDownTeamSelect;
class DropDownFormatSelect;
class DropDownHandler;
class DataLink;
class DataLinkTeamIndex;
class DropDownHelp;
class RewardedAdButton;
class RateMore;
class ShareOnSocialMedia;

/// The behaviours the screens' controls call.
struct BoundObjects {
  UIManager* ui = nullptr;
  GameManager* game = nullptr;
  Records* records = nullptr;
  PauseScript* pause = nullptr;
  MatchFlow* match = nullptr;
  MenuScreens* screens = nullptr;
  TeamEditorScreen* teamEditor = nullptr;
  DropDownTeamEdit* teamEdit = nullptr;
  DDEditTeamHandler* slotEdit = nullptr;
  SettingsMenu* settings = nullptr;
  GameMusic* music = nullptr;
  SoundSettings* sound = nullptr;
  CameraSwitch* camera = nullptr;  ///< may be null (a table without cameras)
  // The lists whose behaviours fill them.
  DropDownTeamSelect* teamSelect = nullptr;
  DropDownFormatSelect* formatSelect = nullptr;
  DropDownHandler* pairList = nullptr;
  DataLink* worldTeams = nullptr;
  DataLinkTeamIndex* teamIndex = nullptr;
  DropDownHelp* help = nullptr;
  // The bats the on-screen buttons hold: the table's button bats where it
  // has them (either may be null), else the bats' input axes.
  LFBatButtonScript* leftBat = nullptr;
  RFBatButtonScript* rightBat = nullptr;
  Input* input = nullptr;
  // The ads, links and share (see BuildOutreach).
  RewardedAdButton* reward = nullptr;
  RateMore* rate = nullptr;
  ShareOnSocialMedia* share = nullptr;
};

/// One control of the screens and what it calls. The name is made from the
/// call itself ("Class.Operation(arguments)"), so the list of controls
/// shows what each control really does.
struct ControlBinding {
  enum class Kind {
    Click,   ///< a button: `click` runs on a click
    Hold,    ///< a button held down: `press` and `release`
    Choose,  ///< a list: `choose` gets the index
    Slide,   ///< a slider: `slide` gets the value
    Input,   ///< an input field that the named operation reads
  };
  Widget* control = nullptr;
  std::string operation;
  Kind kind = Kind::Click;
  std::function<void()> click;
  std::function<void(int)> choose;
  std::function<void(float)> slide;
  std::function<void()> press;
  std::function<void()> release;
};

/// The row of a list whose behaviour fills it before it hears it (at its
/// first frame, or when its feed first arrives): a choice reaches
/// `DropdownItemSelected` once the behaviour is `listening()`, and does
/// nothing before.
template <class T>
ControlBinding ListRow(Widget& list, T& behaviour, std::string operation) {
  auto choose = [b = &behaviour, w = &list](int) {
    if (b->listening()) b->DropdownItemSelected(*w);
  };
  return {&list, std::move(operation), ControlBinding::Kind::Choose, {}, choose, {}, {}, {}};
}

/// Every control of the screens and the operation it is bound to, in the
/// order of the screens, the bat buttons last. It is the one place a
/// control of the screens is bound.
std::vector<ControlBinding> ControlTable(const BoundObjects& objects);

/// The table's rows of the on-screen bat buttons: the table's button bats
/// where it has them, else the bats' input axes (as the keyboard and touch
/// do). Reads `ui`, `leftBat`, `rightBat` and `input` alone, so a rig
/// without the menus binds its bats with them.
std::vector<ControlBinding> BatButtonRows(const BoundObjects& objects);

/// Binds each control of the table to its widget and names the operation
/// on it (for --list-controls).
void BindControls(const std::vector<ControlBinding>& table);

}  // namespace fc
