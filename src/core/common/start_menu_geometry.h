#pragma once
// Where the start menu sits inside the main window's client area.

namespace loris {

struct StartMenuRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Nominal outer size of the start menu before it is created; on creation the
// height becomes the logo strip plus the link panel.
inline constexpr int kStartMenuNominalWidth = 515;
inline constexpr int kStartMenuNominalHeight = 192;
inline constexpr int kStartMenuLogoStripHeight = 33;
inline constexpr int kStartMenuLinkPanelHeight = 161;

// client_width, client_height: the main window's client area; status_height:
// the status bar inside it. The menu is centred in the free area above the
// status bar and shrinks in a small window, keeping a 5-pixel margin; the
// bounds are 4 pixels smaller than the nominal outer size. Sizes never go
// below zero, however small the window.
StartMenuRect PlaceStartMenu(int client_width, int client_height, int status_height, int menu_width,
                             int menu_height);

}  // namespace loris
