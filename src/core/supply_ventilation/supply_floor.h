#pragma once
// One floor of a protected space as a supply calculation walked it: what the
// compliance checks and the pressure chart read.

namespace loris {

struct SupplyFloor {
  int Floor = 0;          // 1..N above ground, −1..−Nпэ below
  double Level = 0;       // m
  double Pressure = 0;    // Pa, in the protected space
  double DoorDp = 0;      // Pa, across the door whose leakage (or open flow) the method takes
  double Flow = 0;        // kg/s, the air that leaves the space on this floor
  bool DoorOpen = false;  // the floor whose door the method takes open
};

}  // namespace loris
