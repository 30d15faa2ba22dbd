// The help of the commands the full program runs, kept apart from them: the
// program without Qt and pxlib prints it too, and hands the commands over.
#include "catalogue_command.h"
#include "render_command.h"
#include "sheet_command.h"

namespace loris::cli {

// Prints the "render" lines of the help to `out`, indented two blanks like the other commands'
// entries. The render command prints them on stderr under its own heading when its arguments are
// incomplete.
void PrintRenderUsage(std::FILE* out) {
  std::fprintf(out,
               "  render IN.rtf [--jpeg BASE] [--pdf OUT.pdf]\n"
               "      Раскладывает файл RTF по страницам отчета (7,5 x 10 дюймов, бланк,\n"
               "      номера страниц) и записывает их рисунками BASE_1.jpg, BASE_2.jpg, ...\n"
               "      (окончание \".jpg\" в BASE отбрасывается, как в окне) и/или одним PDF.\n"
               "      Нужен хотя бы один из параметров --jpeg и --pdf.\n");
}

// Prints the "sheet" lines, which describe both the series sheet and the single-size sheet chosen
// with --size. The text only describes the options; nothing here parses or checks them.
void PrintSheetUsage(std::FILE* out) {
  std::fprintf(out,
               "  sheet --series NAME [--size DESIGNATION] [--catalogue FILE] --pdf OUT.pdf\n"
               "      Печатает в PDF лист характеристик серии вентиляторов (все типоразмеры\n"
               "      на одном графике и их перечень), а с --size - лист одного типоразмера\n"
               "      серии (характеристика, данные, чертеж), как кнопки \"Печать\" окна\n"
               "      серий. Тексты листа остаются в PDF текстом.\n"
               "      --series     серия каталога, например \"КРОВ-ДУ\"\n"
               "      --size       типоразмер серии, например \"КРОВ-ДУ 8ДУ-6\"\n"
               "      --catalogue  база каталога (по умолчанию lorispodbor.sqlite в папке из\n"
               "                   LORISPODBOR, иначе в папке данных программы)\n"
               "      --pdf        файл PDF, который будет записан\n");
}

// Prints the "catalogue import" lines. The rules they state (4 to 20 points, rising flows,
// trailing all-zero points treated as blank, all-or-nothing import) are only stated here, not
// checked here, so this text has to stay in step with the code that applies them.
void PrintCatalogueUsage(std::FILE* out) {
  std::fprintf(out,
               "  catalogue import PARADOX.db [--catalogue CATALOGUE]\n"
               "      Добавляет строки исходной таблицы каталога Paradox в каталог\n"
               "      вентиляторов (по умолчанию lorispodbor.sqlite в папке из LORISPODBOR,\n"
               "      иначе в папке данных программы; создается, если его нет).\n"
               "      В каждой строке нужно от 4 до 20 точек характеристики с возрастающими\n"
               "      расходами; точки в конце характеристики, где все четыре значения\n"
               "      равны 0, считаются незаполненными. Если отвергнута хоть одна строка,\n"
               "      каждая такая строка названа и ничего не импортируется; пустая или\n"
               "      поврежденная таблица тоже не импортируется.\n");
}

}  // namespace loris::cli
