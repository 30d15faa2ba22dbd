#pragma once
// Where «Принять» sends the size chosen: the smoke exhaust window whose duty
// filled the selection run shown. A selection opened on its own has none,
// and a window closed since is none either: the button is disabled then.
#include <QObject>
#include <QPointer>
#include <functional>

#include "smoke_exhaust/accepted_fan.h"

namespace loris {

struct AcceptTarget {
  QPointer<QObject> owner;
  std::function<void(const AcceptedFan&)> accept;

  bool Alive() const { return !owner.isNull() && accept != nullptr; }
};

}  // namespace loris
