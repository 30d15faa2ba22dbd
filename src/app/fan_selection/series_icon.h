#pragma once
// The small pictures of the series lists: a roof fan's hood for the static
// pressure group and a radial impeller for the total pressure group.
#include <QIcon>

namespace loris {

QIcon SeriesIcon(bool roof);

}  // namespace loris
