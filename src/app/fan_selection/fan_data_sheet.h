#pragma once
// "ЛОРИС: Характеристики вентилятора дымоудаления": the data sheet of the
// size chosen in the results window, and the door to its drawing, photo and
// characteristic.
#include <QWidget>
#include <span>
#include <string>

#include "fan_selection/accept_target.h"
#include "fan_selection/chosen_fan.h"
#include "reports/fan_sheet_data.h"

class QGroupBox;
class QKeyEvent;
class QPushButton;
class QTableWidget;

namespace loris {

class TForm_ResImageSMK : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_ResImageSMK(QWidget* parent = nullptr);

  // Fills the sheet, keeps its size as the chosen fan and shows it;
  // «Принять» sends it to `target` (shown only for a selection's sheet,
  // enabled while the target lives).
  void ShowSheet(const DataSheet& sheet, AcceptTarget target = {});
  // «Принять»: the size shown goes into the project of the target.
  void bAcceptClick();
  const ChosenFan& Chosen() const { return sheet_.fan; }
  const DataSheet& Sheet() const { return sheet_; }

  // "Печать": the printed sheet of the size shown, previewed.
  void bPrintClick();
  SelectionSheetData PrintData() const;
  void bDrawingClick();
  void bPhotoClick();
  void bChartsClick();

  QGroupBox* GroupBox1 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QPushButton* bClose = nullptr;    // "Закрыть"
  QPushButton* bPrint = nullptr;    // "Печать"
  QPushButton* bDrawing = nullptr;  // "> Чертежи <"
  QPushButton* bPhoto = nullptr;    // "Фото"
  QPushButton* bCharts = nullptr;   // "> Графики характеристик <"
  QPushButton* bAccept = nullptr;   // «Принять»

 protected:
  // Esc closes the sheet, as «Закрыть» does.
  void keyPressEvent(QKeyEvent* event) override;
  // Shows the sheet with `caption` over the grid of `rows`, centred on the
  // screen when it was hidden.
  void ShowRows(const std::string& caption, std::span<const DataSheetRow> rows);

 private:
  DataSheet sheet_;
  AcceptTarget target_;
};

}  // namespace loris
