#pragma once
// Base of the task windows that live in the main window's MDI area. A task
// window owns its whole state and frees itself when closed. It may bring its
// own top-level menu entries, merged into the main menu while it is active.
#include <QList>
#include <QWidget>

class QAction;

namespace loris {

enum class TaskKind { SmokeExhaust, SupplyVentilation, FanSelection, FanSeries };

// One top-level entry of a menu bar with its merge group: while a child is
// active, its entries replace the main window's entries of the same group.
struct MenuEntry {
  QAction* action = nullptr;
  int group_index = 0;
};

class TaskWindow : public QWidget {
  Q_OBJECT
 public:
  TaskWindow(TaskKind kind, QWidget* parent = nullptr);

  TaskKind kind() const { return kind_; }

  // 0-based number of a calculation window (its title shows VariantId + 1);
  // -1 for the kinds that carry none.
  int VariantId() const { return variant_id_; }
  void SetVariantId(int id) { variant_id_ = id; }

  virtual QList<MenuEntry> OwnMenus() const { return {}; }

 private:
  TaskKind kind_;
  int variant_id_ = -1;
};

}  // namespace loris
