/*
 * Runs "report": parses the options, hands off to the full program when pages are wanted but no
 * page writer was given, then computes the project and writes each requested output. A failed
 * output is reported and the remaining ones are still attempted. The exit status is 1 if any write
 * failed, otherwise 3 when the wizard stopped with a message, else 0. Warnings and the stop
 * message go to stderr. The summary goes to stdout only when no output at all was asked for.
 */
#include "report_command.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/calculation_task.h"
#include "drawings/system_drawing.h"
#include "output_file.h"
#include "page_outputs.h"
#include "reports/rtf_paper.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_ventilation/supply_pressure_chart.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris::cli {
namespace {

// The parsed "report" command line; `project` is set only once ParseOptions has seen it, and the
// separator defaults to the comma.
struct ReportOptions {
  std::string project;
  char separator = ',';
  std::optional<std::string> rtf;
  std::optional<std::string> json;
  PageOutputs pages;
  bool strict = false;
};

// The options, or nullopt after saying on stderr what is wrong.
std::optional<ReportOptions> ParseOptions(int argc, char** argv) {
  ReportOptions options;
  bool have_project = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next word as the option's value and moves i past it, failing with the option's
    // name at the end of the words. Any word is accepted, so "--rtf --json" writes the RTF to a
    // file named "--json".
    const auto value = [&](std::optional<std::string>& target) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "loris-smoke-cli report: после %s нужно значение\n", argv[i]);
        return false;
      }
      target = argv[++i];
      return true;
    };
    if (arg == "--separator") {
      std::optional<std::string> separator;
      if (!value(separator)) return std::nullopt;
      if (*separator != "," && *separator != ".") {
        std::fprintf(stderr, "loris-smoke-cli report: --separator принимает \",\" или \".\"\n");
        return std::nullopt;
      }
      options.separator = (*separator)[0];
    } else if (arg == "--strict") {
      options.strict = true;
    } else if (arg == "--rtf") {
      if (!value(options.rtf)) return std::nullopt;
    } else if (arg == "--json") {
      if (!value(options.json)) return std::nullopt;
    } else if (arg == "--jpeg") {
      if (!value(options.pages.jpeg_base)) return std::nullopt;
    } else if (arg == "--pdf") {
      if (!value(options.pages.pdf_path)) return std::nullopt;
    } else if (arg == "--chart") {
      if (!value(options.pages.chart_path)) return std::nullopt;
    } else if (arg == "--drawing") {
      if (!value(options.pages.drawing_path)) return std::nullopt;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "loris-smoke-cli report: неизвестный параметр \"%s\" (см. --help)\n",
                   argv[i]);
      return std::nullopt;
    } else if (have_project) {
      std::fprintf(stderr, "loris-smoke-cli report: задано больше одного проекта\n");
      return std::nullopt;
    } else {
      options.project = arg;
      have_project = true;
    }
  }
  if (!have_project) {
    std::fprintf(stderr, "loris-smoke-cli report: не задан файл проекта (см. --help)\n");
    return std::nullopt;
  }
  return options;
}

// Without any output file a person at a terminal gets the outcome in a few
// lines instead of nothing.
bool AsksForNoOutput(const ReportOptions& options) {
  return !options.rtf && !options.json && !AsksForPages(options.pages);
}

}  // namespace

void PrintReportUsage(std::FILE* out) {
  std::fprintf(
      out,
      "  report PROJECT [--separator , | .] [--rtf OUT.rtf] [--jpeg BASE]\n"
      "                 [--pdf OUT.pdf] [--json OUT.json | --json -] [--strict]\n"
      "                 [--chart OUT.png | OUT.pdf] [--drawing OUT.svg | OUT.png | OUT.pdf]\n"
      "      Загружает проект дымоудаления (.smkprj) или приточной противодымной\n"
      "      вентиляции (.isrprj) и проходит мастер, как окно: \"Далее\" на каждой\n"
      "      странице, затем \"Расчет\" на последней.\n"
      "      Вид проекта определяется по содержимому файла (строке заголовка или\n"
      "      разделам), а не по расширению; файл, не являющийся проектом\n"
      "      программы, не рассчитывается (код завершения 1).\n"
      "      --separator  десятичный разделитель полей и отчета (по умолчанию \",\")\n"
      "      --rtf        отчет в формате RTF (кодовая страница 1251)\n"
      "      --jpeg       отчет рисунками страниц BASE_1.jpg, BASE_2.jpg, ...;\n"
      "                   окончание \".jpg\" в BASE отбрасывается, как в окне\n"
      "      --pdf        отчет одним файлом PDF; у приточной вентиляции последняя\n"
      "                   страница - график давлений по этажам\n"
      "      --chart      график перепада давления на дверях по этажам с полосой\n"
      "                   допустимых значений (только приточная вентиляция);\n"
      "                   PDF при окончании \".pdf\", иначе PNG\n"
      "      --drawing    схема системы: шахта по этажам с клапанами или дверями,\n"
      "                   расходами и давлениями, вентилятор; SVG, PDF или PNG по\n"
      "                   окончанию; при остановке мастера - по исходным данным\n"
      "      --json       исходные данные, промежуточные значения, результаты,\n"
      "                   сообщение и страница в формате JSON (\"-\" - в стандартный\n"
      "                   вывод)\n"
      "      Без --rtf, --jpeg, --pdf, --chart, --drawing и --json печатает краткую сводку: "
      "проект,\n"
      "      вариант и либо сообщение, на котором остановился мастер, либо\n"
      "      результаты: для дымоудаления удаляемые продукты горения и данные для\n"
      "      подбора вентилятора, для приточной вентиляции подачу воздуха и\n"
      "      расход и давление вентилятора.\n"
      "      Если страница останавливается с сообщением, оно выводится в стандартный\n"
      "      поток ошибок, заказанные файлы все равно записываются в том виде, в\n"
      "      каком отчет остался, и код завершения 3. Значение вне допустимых\n"
      "      пределов останавливает расчет так же.\n"
      "      Замечания о файле проекта и значения вне обычных пределов (окно\n"
      "      спрашивает о них \"Продолжить?\") выводятся в стандартный поток ошибок\n"
      "      и в список \"warnings\" документа JSON; расчет продолжается.\n"
      "      --strict     такое предупреждение останавливает расчет (код 3)\n");
}

int RunReportCommand(int argc, char** argv, ReportPagesWriter write_pages) {
  const std::optional<ReportOptions> options = ParseOptions(argc, argv);
  if (!options) return kExitUsageOrFile;
  if (write_pages == nullptr && AsksForPages(options->pages)) return kHandToFullProgram;
  // The JPEG base is checked before the project is computed, so a folder given as base fails with
  // status 1 and no calculation is run.
  if (const std::optional<std::string> problem = PageOutputsProblem(options->pages)) {
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", problem->c_str());
    return kExitUsageOrFile;
  }
  // The kind comes from the content, whatever the extension says.
  std::variant<ComputedProject, Message> computed =
      ComputeProjectFile(options->project, options->separator, options->strict);
  // A refused project ends with status 1, not 3.
  if (const Message* refused = std::get_if<Message>(&computed)) {
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", refused->text.c_str());
    return kExitUsageOrFile;
  }
  const std::unique_ptr<CalculationTask>& task = std::get<ComputedProject>(computed).task;
  const WalkResult& walk = std::get<ComputedProject>(computed).walk;
  // Warnings never stop the run here; --strict is passed to the computation above rather than
  // handled in this function.
  for (const Message& warning : walk.warnings) {
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", warning.text.c_str());
  }
  // Nothing below checks walk.message before writing, so the requested files are still written
  // from whatever report the wizard left.
  const std::string& rtf = task->ReportBytes();

  bool written = true;
  // Prints a failed write and records it, while later outputs are still attempted.
  const auto report_failure = [&written](const std::optional<std::string>& failure) {
    if (!failure) return;
    std::fprintf(stderr, "loris-smoke-cli report: %s\n", failure->c_str());
    written = false;
  };
  // The RTF file is what the window's "Отчет в файл" writes: on A4.
  if (options->rtf) report_failure(WriteOutputFile(*options->rtf, WithA4Page(rtf)));
  if (options->json) report_failure(WriteOutputFile(*options->json, task->ReportJson(walk)));
  if (AsksForPages(options->pages)) {
    std::optional<PressureChart> chart;
    std::optional<SystemDrawing> drawing;
    // A supply task gives both a chart and a drawing, a smoke task only a drawing, and any other
    // task neither; the page writer gets the RTF without the A4 page.
    if (const auto* supply = dynamic_cast<const SupplyWizard*>(task.get())) {
      chart = SupplyPressureChart(supply->Compliance());
      drawing = SupplySystemDrawing(*supply);
    } else if (const auto* smoke = dynamic_cast<const SmokeWizard*>(task.get())) {
      drawing = SmokeSystemDrawing(*smoke);
    }
    report_failure(
        write_pages(rtf, options->pages, chart ? &*chart : nullptr, drawing ? &*drawing : nullptr));
  }
  if (AsksForNoOutput(*options)) {
    std::fputs(task->SummaryText(walk).c_str(), stdout);
    std::fflush(stdout);
  }

  if (walk.message) std::fprintf(stderr, "%s\n", walk.message->text.c_str());
  // A failed write takes precedence over a stopped wizard: the two together give status 1.
  if (!written) return kExitUsageOrFile;
  return walk.message ? kExitValidation : kExitSuccess;
}

}  // namespace loris::cli
