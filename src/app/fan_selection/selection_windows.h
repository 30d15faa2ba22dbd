#pragma once
// The windows of the fan selection that belong to no selection window: the
// results, the data sheet, the characteristic view, the drawing and photo
// viewers and the progress window, with the work tables they all read. They
// are created once and hidden; every run or choice fills them anew.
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
  // Creates them (hidden) on the first call; they are freed when the
  // application is about to quit.
  static void Create();

  // Null before Create().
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
