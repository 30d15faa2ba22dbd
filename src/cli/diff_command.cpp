/*
 * Runs "diff". It reads two project files and options through ReadFileArguments, has
 * DiffProjectFiles compute and compare the projects, and writes the differences as text or JSON.
 * The exit status separates three outcomes. It is 0 for equal projects and kExitDiffer for
 * differing ones. kExitUsageOrFile covers bad arguments, an unread file, projects of different
 * kinds and a failed write.
 */
#include "diff_command.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "file_arguments.h"
#include "output_file.h"
#include "report_command.h"
#include "summary/project_diff.h"

namespace loris::cli {
namespace {

// Status when both projects were computed and differ.
constexpr int kExitDiffer = 2;

}  // namespace

void PrintDiffUsage(std::FILE* out) {
  std::fprintf(out,
               "  diff PROJECT_A PROJECT_B [--separator , | .] [--json OUT.json | --json -]\n"
               "      Рассчитывает оба проекта, как report, и выводит исходные данные и\n"
               "      результаты, которые различаются, рядом: имя (ключ документа\n"
               "      \"report --json\"), значение в A, значение в B; \"—\" - значения нет.\n"
               "      --separator  десятичный разделитель в тексте (по умолчанию \",\")\n"
               "      --json       {\"kind\", \"inputs\": [{\"name\", \"a\", \"b\"}], \"results\": "
               "[...]}\n"
               "      Код завершения 0 - проекты совпадают, 2 - различаются, 1 - файл не\n"
               "      прочитан или проекты разного вида.\n");
}

int RunDiffCommand(int argc, char** argv) {
  // "--json" is named as the option that takes a value; the decimal separator comes back in its
  // own field.
  const std::optional<FileArguments> arguments = ReadFileArguments("diff", argc, argv, {"--json"});
  if (!arguments) return kExitUsageOrFile;
  const std::vector<std::string>& files = arguments->files;
  const std::optional<std::string> json_path = arguments->Value("--json");
  // Exactly two files are needed; one or three are refused before any project is read.
  if (files.size() != 2) {
    std::fprintf(stderr, "loris-smoke-cli diff: нужны два файла проекта (см. --help)\n");
    return kExitUsageOrFile;
  }
  const std::variant<ProjectDiff, Message> compared = DiffProjectFiles(files[0], files[1]);
  if (const Message* refused = std::get_if<Message>(&compared)) {
    std::fprintf(stderr, "loris-smoke-cli diff: %s\n", refused->text.c_str());
    return kExitUsageOrFile;
  }
  const ProjectDiff& diff = std::get<ProjectDiff>(compared);
  const std::string text = json_path
                               ? ProjectDiffJson(diff)
                               : ProjectDiffText(diff, files[0], files[1], arguments->separator);
  // Without --json the text goes to "-", the same target that "--json -" names.
  if (const std::optional<std::string> failure = WriteOutputFile(json_path.value_or("-"), text)) {
    std::fprintf(stderr, "loris-smoke-cli diff: %s\n", failure->c_str());
    return kExitUsageOrFile;
  }
  // A written diff of two differing projects still exits with kExitDiffer rather than success.
  return diff.Equal() ? kExitSuccess : kExitDiffer;
}

}  // namespace loris::cli
