#pragma once
// The maker of the program as its windows, printed sheets and the about box
// name it.
namespace loris {

inline constexpr char kMakerName[] = "Производственное объединение ЛОРИСПРОМ";
// The web address as printed on sheets and shown in the about box.
inline constexpr char kMakerWebAddress[] = "www.lorisprom.ru";
// What the about box's link opens.
inline constexpr char kMakerWebUrl[] = "https://www.lorisprom.ru/";

}  // namespace loris
