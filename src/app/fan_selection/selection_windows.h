#pragma once
// The windows of the fan selection that belong to no selection window: the
// results, the data sheet, the characteristic view, the drawing and photo
// viewers and the progress window, with the work tables they all read. Each
// is created hidden when first asked for; every run or choice fills them
// anew.
namespace loris {

class SelectionWorkDatabase;
class TFormGrPodborSMK;
class TForm_ResImageSMK;
class TResult_FormSMK;
class TForm_Razmer;
class TForm_Foto;
class TForm_Animate;

class SelectionWindows {
 public:
  // Creates all that are not there yet (hidden); they are freed when the
  // application is about to quit.
  static void Create();

  // Each window, created on the first call.
  static TFormGrPodborSMK* Results();
  static TForm_ResImageSMK* DataSheet();
  static TResult_FormSMK* Characteristic();
  static TForm_Razmer* Drawing();
  static TForm_Foto* Photo();
  static TForm_Animate* Progress();
  // The work tables of the last run of any selection window.
  static SelectionWorkDatabase& Work();
};

}  // namespace loris
