#include "common/start_menu_geometry.h"

#include <algorithm>

namespace loris {

StartMenuRect PlaceStartMenu(int client_width, int client_height, int status_height, int menu_width,
                             int menu_height) {
  const int free_height = client_height - status_height;
  const int w = std::min(menu_width, client_width - 10);
  const int h = std::min(menu_height, free_height - 10);
  StartMenuRect rect;
  // Integer division truncates toward zero, as the placement rule asks.
  rect.left = (client_width - w) / 2;
  rect.top = (free_height - h) / 2;
  rect.width = std::max(0, w - 4);
  rect.height = std::max(0, h - 4);
  return rect;
}

}  // namespace loris
