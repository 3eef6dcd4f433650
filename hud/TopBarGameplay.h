#pragma once
// The top bar the menus and the match share: the player's cash with its plus button, and the
// settings, more-games and exit controls. One bar, created once, survives every scene load; a second
// copy destroys its own object. Screens reach it through Instance() and show or hide it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class TopBarGameplay : public iw::Behaviour {
 public:
  iw::Handle<iw::Text> _TextCoinsTOtal;
  iw::Handle<iw::GameObject> _UIRoot;  // the bar itself: showing and hiding the bar switches this object
  iw::Handle<iw::GameObject> _ExitPanel;
  iw::Handle<iw::GameObject> _ExitBtn;
  std::string _sceneName = "MainMenu";
  std::string _MoreGamesLink = "https://ironwake.example/more-games";

  // The registered bar; absent until one registers, and callers skip their call then.
  static thread_local iw::Handle<TopBarGameplay> _instance;
  static iw::Handle<TopBarGameplay> Instance() { return _instance; }

  void awake() override;
  void onEnable() override;

  void ShowTopBar();
  void HideTopBar();
  void HideExitBtn();
  void ShowExitBtn() {}
  void RewardedVideoCoins() {}
  // Writes the player's cash into the cash label.
  void RefreshTotalCoinsTxt();
  void OpenSettingPanel();
  void OpenMainMenu();
  void OpenMoreGames();
  void CashPlusBtnClick();
  // The exit button asks first: the confirmation replaces the bar until Yes quits or No returns.
  void ExitBtnClick();
  void OnExitYes();
  void OnExitNO();

  static void reflect(iw::FieldList<TopBarGameplay>& f) {
    f.field("_TextCoinsTOtal", &TopBarGameplay::_TextCoinsTOtal)
        .field("_UIRoot", &TopBarGameplay::_UIRoot)
        .field("_ExitPanel", &TopBarGameplay::_ExitPanel)
        .field("_ExitBtn", &TopBarGameplay::_ExitBtn)
        .field("_sceneName", &TopBarGameplay::_sceneName)
        .field("_MoreGamesLink", &TopBarGameplay::_MoreGamesLink)
        .method("ShowTopBar", &TopBarGameplay::ShowTopBar)
        .method("HideTopBar", &TopBarGameplay::HideTopBar)
        .method("HideExitBtn", &TopBarGameplay::HideExitBtn)
        .method("ShowExitBtn", &TopBarGameplay::ShowExitBtn)
        .method("RewardedVideoCoins", &TopBarGameplay::RewardedVideoCoins)
        .method("RefreshTotalCoinsTxt", &TopBarGameplay::RefreshTotalCoinsTxt)
        .method("OpenSettingPanel", &TopBarGameplay::OpenSettingPanel)
        .method("OpenMainMenu", &TopBarGameplay::OpenMainMenu)
        .method("OpenMoreGames", &TopBarGameplay::OpenMoreGames)
        .method("CashPlusBtnClick", &TopBarGameplay::CashPlusBtnClick)
        .method("ExitBtnClick", &TopBarGameplay::ExitBtnClick)
        .method("OnExitYes", &TopBarGameplay::OnExitYes)
        .method("OnExitNO", &TopBarGameplay::OnExitNO);
  }
};
