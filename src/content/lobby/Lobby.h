#pragma once

#include "content/screens/Kit.h"
#include "frontend/home/LobbyHomeSc.h"
#include "frontend/startup/StartScaneSetting.h"
#include "lobby/Launcher.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/LobbyViews.h"

namespace zd {

/// The lobby scene's main components and objects, which the builders of its screens add to and wire up.
struct Lobby {
  Scene& scene;
  Launcher& launcher;
  StartScaneSetting& startUp;
  LobbyHomeSc& home;
  LobbyPlayer& character;  ///< The player's own figure.
  AudioSource& click;
  Object& camera;
  Object& stage;        ///< The parent of the figures.
  Object& screens;      ///< The parent of every canvas; the labels below it are translated.
  Object& canvas;       ///< The home screen and the shops.
  Object& controls;     ///< The part of that canvas that is hidden while a shop is open.
  Object& sideButtons;  ///< A column at the left edge, for round buttons 68 across.
  Object& dialogs;      ///< A canvas above the home screen.
};

namespace lobby {

// The order of the canvases above the home screen. The back key's exit panel is above all of them.
inline constexpr int kDialogOrder = 10, kLoadingOrder = 20, kStartUpOrder = 30, kExitOrder = 40;

// Places on the stage, in its own coordinates.
inline constexpr Vec3 kAloneSpot = lobbyViews::kFigureAlone;
/// The party's four slots. The player's own figure stands in the first while he leads a party.
inline constexpr std::array kPartySpots{lobbyViews::kFigureLeading, Vec3(-13.7f, -19.5f, 9.3f),
                                        Vec3(-10.95f, -19.5f, 10.6f), Vec3(-15.3f, -19.5f, 10.8f)};

/// What a tile that opens a page of the shop shows, on the home screen and in the store alike.
struct ShopPage {
  const char* caption;
  Icon icon;
  Color color;
  void (LobbyPlayer::*open)();
};
inline constexpr ShopPage kStorePage{"STORE", Icon::Shop, Rgb(0xE8604C), &LobbyPlayer::OpenStore};
inline constexpr ShopPage kSkinsPage{"SKINS", Icon::Shirt, Rgb(0x9A5FE0), &LobbyPlayer::selectCharacter};
inline constexpr ShopPage kWeaponsPage{"WEAPONS", Icon::Ammo, Rgb(0x22A8A0), &LobbyPlayer::WeaponsStyleUi};
inline constexpr ShopPage kCoinsPage{"COINS", Icon::Coin, Rgb(0xE8604C), &LobbyPlayer::BuyCoinUI};

/// The hilltop, the view and the sun. Returns the camera.
Object& AddScenery(Scene& scene);
Object& AddStage(Scene& scene);
/// A figure that faces the camera.
LobbyPlayer& AddFigure(Object& stage, std::string name, Vec3 spot);

void AddHomeControls(const Lobby& lobby);
/// START, the modes, the region, and the panels of the connection.
void AddMatchmaking(const Lobby& lobby);
void AddShops(const Lobby& lobby);
/// The statistics, the tutorial, the missions and the extras, with the buttons that open them.
void AddPages(const Lobby& lobby);
void AddStartUpScreens(const Lobby& lobby);

}  // namespace lobby
}  // namespace zd
